#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <optional>
#include <random>
#include <sstream>

#include "DrivenGame.h"
#include "TestWorld.h"
#include "engine/PrefStore.h"

namespace lumora {
namespace {

using testing::TempDir;

// The real game as a child process on a store file, driven through its
// standard input and answering on its standard output.
class GameProcess {
public:
    GameProcess(const std::filesystem::path& prefs, unsigned seed) {
        const std::string binary = LUMORA_GAME_BINARY;
        std::vector<std::string> args{binary, "--headless", "--prefs", prefs.string(), "--seed", std::to_string(seed)};
        std::vector<char*> argv;
        for (std::string& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        int toGame[2], fromGame[2];
        if (::pipe2(toGame, O_CLOEXEC) != 0) return;
        if (::pipe2(fromGame, O_CLOEXEC) != 0) return;
        pid_ = ::fork();
        if (pid_ == 0) {
            ::dup2(toGame[0], STDIN_FILENO);
            ::dup2(fromGame[1], STDOUT_FILENO);
            ::execv(binary.c_str(), argv.data());
            ::_exit(127);
        }
        ::close(toGame[0]);
        ::close(fromGame[1]);
        in_ = toGame[1];
        out_ = fromGame[0];
    }
    ~GameProcess() {
        if (pid_ > 0) Kill();
        if (in_ >= 0) ::close(in_);
        if (out_ >= 0) ::close(out_);
    }
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    bool started() const { return pid_ > 0; }

    bool Send(const std::string& line) {
        const std::string text = line + "\n";
        std::size_t written = 0;
        while (written < text.size()) {
            const ssize_t n = ::write(in_, text.data() + written, text.size() - written);
            if (n <= 0) return false;
            written += static_cast<std::size_t>(n);
        }
        return true;
    }

    // The answer to `query`, or "" if the game stopped answering.
    std::string Ask(const std::string& query) {
        if (!Send(query)) return {};
        for (;;) {
            const std::size_t newline = buffered_.find('\n');
            if (newline != std::string::npos) {
                std::string line = buffered_.substr(0, newline);
                buffered_.erase(0, newline + 1);
                return line;
            }
            pollfd ready{out_, POLLIN, 0};
            // Generous, so that only a game that hangs fails here.
            if (::poll(&ready, 1, 30000) != 1) return {};
            char chunk[4096];
            const ssize_t n = ::read(out_, chunk, sizeof chunk);
            if (n <= 0) return {};
            buffered_.append(chunk, static_cast<std::size_t>(n));
        }
    }

    // Kills the game and tells whether it was still running until then.
    bool Kill() {
        ::kill(pid_, SIGKILL);
        int status = 0;
        ::waitpid(pid_, &status, 0);
        pid_ = -1;
        return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    }

private:
    pid_t pid_ = -1;
    int in_ = -1;
    int out_ = -1;
    std::string buffered_;
};

// Writing to a game that died must fail the test, not end it.
struct IgnoreBrokenPipes {
    IgnoreBrokenPipes() { previous = ::signal(SIGPIPE, SIG_IGN); }
    ~IgnoreBrokenPipes() { ::signal(SIGPIPE, previous); }
    sighandler_t previous;
};

// The score in a `state` answer, if it holds one.
std::optional<int> ScoreIn(const Json& state) {
    const Json score = GlobalField(state, "score");
    if (!score.is_number_integer()) return std::nullopt;
    return score.get<int>();
}

bool Settled(const std::string& answer) { return Member(ParseAnswer(answer), "settled") == true; }

std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::optional<int> StoredInt(const PrefStore::ParseResult& store, const std::string& key) {
    for (const auto& e : store.entries) {
        if (e.key == key && std::holds_alternative<int>(e.value)) return std::get<int>(e.value);
    }
    return std::nullopt;
}

// A game is played move after move and killed at a random moment: at
// start-up, between frames or in the middle of a cascade, possibly while it
// writes the store. Every round starts on the store the last kill left. The
// file must always read back whole, and hold every write of the frames the
// game had answered for: the score of each settled board, the consent.
TEST(CrashSafety, TheStoreSurvivesSigkillAtAnyMomentOfARealGame) {
    IgnoreBrokenPipes ignore;
    TempDir dir;
    const std::filesystem::path file = dir.path / "p.store";
    std::mt19937 rng(20261224);
    auto random = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng); };
    bool consentGiven = false;

    for (int round = 0; round < 30; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const std::optional<int> scoreBefore =
            std::filesystem::exists(file) ? StoredInt(PrefStore::Parse(ReadFile(file)), "currentScore") : std::nullopt;
        GameProcess game(file, static_cast<unsigned>(round + 1));
        ASSERT_TRUE(game.started());
        int confirmedScore = 0;

        const int moves = random(-1, 12);
        if (moves < 0) {
            ::usleep(static_cast<unsigned>(random(0, 20000)));
        } else {
            ASSERT_TRUE(game.Send("click PreloadScene_FirstStart_PrivacyPolicy.Button_AcceptPrivacyPolicy"));
            ASSERT_TRUE(Settled(game.Ask("settle")));
            consentGiven = true;
            // Half the rounds go on with the game the last kill left, which
            // the game must read back from the store.
            Json state;
            if (random(0, 1) == 1) {
                ASSERT_TRUE(game.Send("click Canvas_MainMenu_Continue.Button_MainMenu_Continue"));
                state = ParseAnswer(game.Ask("state"));
                if (IsShown(state, "GO_board")) {
                    ASSERT_TRUE(scoreBefore);
                    EXPECT_EQ(ScoreIn(state), *scoreBefore);
                    confirmedScore = *scoreBefore;
                }
            }
            if (!IsShown(state, "GO_board")) {
                ASSERT_TRUE(game.Send("click Canvas_MainMenu.Button_NewGame"));
                ASSERT_TRUE(game.Send("click Canvas_Panel_NewGame.Button_Play_NewGame"));
            }
            for (int move = 0; move <= moves; ++move) {
                const std::string settled = game.Ask("settle");
                state = ParseAnswer(game.Ask("state"));
                ASSERT_TRUE(Settled(settled)) << settled;
                ASSERT_TRUE(ScoreIn(state)) << state;
                confirmedScore = *ScoreIn(state);
                if (IsShown(state, "GO_text_gameOver")) {
                    ASSERT_TRUE(game.Send("click Canvas_Panel_EndMoves.Button_BackToMainMenu"));
                    ASSERT_TRUE(game.Send("click Canvas_MainMenu.Button_NewGame"));
                    ASSERT_TRUE(game.Send("click Canvas_Panel_NewGame.Button_Play_NewGame"));
                    continue;
                }
                if (IsShown(state, "GO_panelEndMoves")) {
                    ASSERT_TRUE(game.Send("click Canvas_Panel_EndMoves.Button_Reshuffle"));
                    continue;
                }
                const std::string first = CellOf(state, "tileForPossibleMove1");
                const std::string second = CellOf(state, "tileForPossibleMove2");
                ASSERT_FALSE(first.empty() || second.empty()) << "no move on a settled board: " << state;
                ASSERT_TRUE(game.Send("touch " + first));
                ASSERT_TRUE(game.Send("touch " + second));
            }
            // The kill lands while the last move's cascade runs.
            ASSERT_TRUE(game.Send("settle"));
            ::usleep(static_cast<unsigned>(random(0, 3000)));
        }
        ASSERT_TRUE(game.Kill()) << "the game ended before it was killed";

        if (!std::filesystem::exists(file)) {
            ASSERT_LT(moves, 0) << "a started game has written its store";
            continue;
        }
        const PrefStore::ParseResult stored = PrefStore::Parse(ReadFile(file));
        ASSERT_FALSE(stored.damage) << *stored.damage;
        EXPECT_FALSE(std::filesystem::exists(file.string() + ".damaged")) << "the game found its store damaged";
        EXPECT_GE(StoredInt(stored, "currentScore").value_or(-1), confirmedScore);
        if (consentGiven) {
            EXPECT_EQ(StoredInt(stored, "isAcceptedPrivacyPolicy"), 1);
        }
    }
}

}  // namespace
}  // namespace lumora
