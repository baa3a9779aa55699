// SIGTERM, SIGINT and SIGHUP end every program through its quit path: the
// best score recorded, the store written. Before, they killed the headless
// driver and the bot outright, and SIGHUP the window as well.
#include <gtest/gtest.h>
#include <signal.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "DrivenGame.h"
#include "GameBinary.h"
#include "TestWorld.h"
#include "engine/PrefStore.h"

namespace lumora {
namespace {

using testing::GameBinary;
using testing::TempDir;
namespace fs = std::filesystem;

std::optional<int> StoredInt(const fs::path& file, const std::string& key) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    for (const auto& e : PrefStore::Parse(text.str()).entries) {
        if (e.key == key && std::holds_alternative<int>(e.value)) return std::get<int>(e.value);
    }
    return std::nullopt;
}

nlohmann::json AskJson(GameBinary& game, const std::string& query) {
    return nlohmann::json::parse(game.Ask(query), nullptr, false);
}

// Starts a very hard game and plays hinted moves until it scores.
int PlayUntilItScores(GameBinary& game) {
    for (const std::string& line : kFirstStart) game.Send(line + "\n");
    for (int move = 0; move < 20; ++move) {
        game.Ask("settle");
        const auto state = AskJson(game, "state");
        if (!state.is_object()) return -1;
        const int score = state["global"]["score"];
        if (score > 0) return score;
        const auto& a = state["global"]["tileForPossibleMove1"];
        const auto& b = state["global"]["tileForPossibleMove2"];
        if (!a.is_array() || !b.is_array()) return -1;
        game.Send("touch " + a[0].dump() + " " + a[1].dump() + "\ntouch " + b[0].dump() + " " + b[1].dump() + "\n");
    }
    return -1;
}

class QuitSignal : public ::testing::TestWithParam<int> {};

TEST_P(QuitSignal, EndsTheDriverWaitingForItsNextCommandAfterSaving) {
    TempDir dir;
    const fs::path file = dir.path / "prefs.store";
    GameBinary game({"--headless", "--prefs", file.string(), "--seed", "5"});
    const int score = PlayUntilItScores(game);
    ASSERT_GT(score, 0) << game.err();
    // The best score is recorded only on quit, not while the game runs.
    ASSERT_EQ(StoredInt(file, "totalScore_mode5"), 0);
    ::kill(game.pid(), GetParam());
    EXPECT_EQ(game.Wait(5), 128 + GetParam());
    EXPECT_FALSE(game.killed()) << "the signal killed the driver without its quit path";
    EXPECT_EQ(StoredInt(file, "totalScore_mode5"), score);
}

TEST_P(QuitSignal, EndsTheDriverAtTheNextFrameOfALongWait) {
    TempDir dir;
    const fs::path file = dir.path / "prefs.store";
    GameBinary game({"--headless", "--prefs", file.string()});
    game.Send("click PreloadScene_FirstStart_PrivacyPolicy.Button_AcceptPrivacyPolicy\nwait 86400\n");
    ::usleep(300000);
    ::kill(game.pid(), GetParam());
    EXPECT_EQ(game.Wait(5), 128 + GetParam());
    EXPECT_FALSE(game.killed());
    EXPECT_EQ(StoredInt(file, "isAcceptedPrivacyPolicy"), 1);
}

TEST_P(QuitSignal, EndsTheBotWithItsReportSoFar) {
    TempDir dir;
    GameBinary bot({"--autoplay", "1000", "--mode", "1", "--prefs", (dir.path / "prefs.store").string()});
    ::usleep(500000);
    ::kill(bot.pid(), GetParam());
    EXPECT_EQ(bot.Wait(5), 128 + GetParam());
    EXPECT_FALSE(bot.killed());
    EXPECT_NE(bot.out().find("policy: hint"), std::string::npos);
}

TEST_P(QuitSignal, ClosesTheWindowAsItsCloseButtonDoes) {
    TempDir dir;
    const fs::path file = dir.path / "prefs.store";
    GameBinary window({"--prefs", file.string(), "--press", "PreloadScene_FirstStart_PrivacyPolicy.Button_AcceptPrivacyPolicy"},
                      {{"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy"}, {}});
    // The window asks no consent, so the press of its button does nothing; the
    // game screen starts and writes its defaults.
    for (int i = 0; i < 200 && !StoredInt(file, "currentGameMode"); ++i) ::usleep(50000);
    ASSERT_EQ(StoredInt(file, "currentGameMode"), 3) << window.err();
    ::kill(window.pid(), GetParam());
    EXPECT_EQ(window.Wait(5), 0);
    EXPECT_FALSE(window.killed()) << "the signal killed the window without its quit path";
    EXPECT_EQ(StoredInt(file, "isAcceptedPrivacyPolicy"), std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(Programs, QuitSignal, ::testing::Values(SIGTERM, SIGINT, SIGHUP),
                         [](const auto& p) { return std::string(sigabbrev_np(p.param)); });

}  // namespace
}  // namespace lumora
