/*
 * Checks the process-wide Global state and the stored preferences behind it. The fixture tests
 * either call GlobalState directly or build a scene holding a KeyLoader on a prepared store and
 * step one frame, then read both the store and Global. The restart test drives whole programs over
 * one store file and compares their states as JSON. Global outlives every test, so the fixture
 * clears it on both sides.
 */
#include <gtest/gtest.h>

#include "DrivenGame.h"
#include "TestWorld.h"
#include "game/state/Global.h"
#include "game/state/KeyLoader.h"
#include "game/state/PrefKeys.h"

namespace lumora {
namespace {

class GameState : public ::testing::Test {
protected:
    void SetUp() override { Global = GlobalState{}; }
    void TearDown() override { Global = GlobalState{}; }

    // Runs the game screen's creation with a KeyLoader on a store prepared by `prepare`.
    void CreateGameScreen(const std::function<void(PrefStore&)>& prepare = {}, const std::string& language = "en") {
        // The old world goes when the new one is assigned, so a loop can call this once per row
        // and start each time on an empty store and log. Global is not reset here.
        world = std::make_unique<testing::TestWorld>(
            [](Scene& s) { s.CreateObject("KeyLoader").AddComponent<KeyLoader>(); }, std::filesystem::path(),
            language);
        // This must come before the first frame, in which KeyLoader reads the store and fills in
        // the missing keys.
        if (prepare) prepare(world->platform.prefs);
        world->Frames(1);
    }
    // Valid only after CreateGameScreen, as world is null until then.
    PrefStore& prefs() { return world->platform.prefs; }

    std::unique_ptr<testing::TestWorld> world;
};

// A restart ends the program and starts a new run: the game state is
// then what a program that has just started holds, whatever the last run
// left in it, and the game screen opens on it as it opens in a new program.
TEST(ProgramStart, ARestartBeginsOnTheStateOfAProgramThatHasJustStarted) {
    testing::TempDir dir;
    const std::filesystem::path prefs = dir.path / "p.store";
    Json afterRestart, afterRestartAtTheMenu;
    {
        // The block closes the first program before the second opens the same store file.
        Driven game(prefs);
        game.Run(kFirstStart);
        // With rows listed from the top and y counted from the bottom, the two touches swap 1 and
        // 3 in row 45013345. That puts a 3 above the two in column 3, and the match scores. The
        // later touch at 0 0 has no partner, so the run is left in the middle of a move.
        game.Run({"set-board 01234501 23450123 45012345 23450123 01224501 45013345 23430123 01234501", "touch 3 2",
                  "touch 4 2", "settle", "touch 0 0", "back", "click Canvas_MainMenu.Button_Options",
                  "click Canvas_Options.Button_ColorMode_On_Medium_Off(3)", "click Canvas_Options.Button_Sound_On_Off",
                  "click Canvas_Options.Button_Back"});
        const Json played = game.AskJson("state");
        // These guards show that the run really changed the state. Without them the comparison
        // below could pass with nothing to reset.
        ASSERT_GT(GlobalField(played, "score"), 0);
        ASSERT_EQ(GlobalField(played, "colorMode"), 3);
        ASSERT_EQ(GlobalField(played, "isSound"), false);
        ASSERT_EQ(GlobalField(played, "gameInProcess"), true);
        game.Run({"restart"});
        afterRestart = game.AskJson("state");
        game.Run({"settle"});
        afterRestartAtTheMenu = game.AskJson("state");
    }
    // This program starts on the store the first one left, so a stored value such as colour mode 3
    // is common to both, and a difference points to state kept in memory.
    Driven fresh(prefs);
    EXPECT_EQ(afterRestart, fresh.AskJson("state"));
    fresh.Run({"settle"});
    EXPECT_EQ(afterRestartAtTheMenu, fresh.AskJson("state"));
    EXPECT_EQ(GlobalField(afterRestartAtTheMenu, "colorMode"), 3) << "the options panel has read the store";
    EXPECT_EQ(GlobalField(afterRestartAtTheMenu, "score"), 0) << "the score is read only to continue";
}

TEST_F(GameState, ModeTable) {
    struct Row {
        int number;
        int figures;
        int multiplier;
    };
    for (const Row row : {Row{1, 4, 1}, Row{2, 5, 2}, Row{3, 6, 3}, Row{4, 7, 5}, Row{5, 8, 10}}) {
        Global.SetupModeDependencies(row.number);
        EXPECT_EQ(Global.numberOfFigures, row.figures) << "mode " << row.number;
        EXPECT_EQ(Global.modeScoreMultiple, row.multiplier) << "mode " << row.number;
        // Cleared so that the second overload can't pass on values left by the first. Numbers run
        // from 1 and GameMode from 0: number 4 is GameMode 3, with 7 figures and multiplier 5.
        Global = GlobalState{};
        Global.SetupModeDependencies(static_cast<GameMode>(row.number - 1));
        EXPECT_EQ(Global.numberOfFigures, row.figures) << "GameMode " << row.number - 1;
        EXPECT_EQ(Global.modeScoreMultiple, row.multiplier);
    }
}

TEST_F(GameState, NumbersOutsideTheTableChangeNothing) {
    // Mode 4 leaves 7 and 5 to be kept; a fall back to mode 3 would show as 6 and 3.
    Global.SetupModeDependencies(4);
    for (int number : {0, 6, -1, 100}) Global.SetupModeDependencies(number);
    for (int value : {-1, 5, 99}) Global.SetupModeDependencies(static_cast<GameMode>(value));
    EXPECT_EQ(Global.numberOfFigures, 7);
    EXPECT_EQ(Global.modeScoreMultiple, 5);
}

TEST_F(GameState, StoreOperations) {
    PrefStore store;
    // The store holds the mode's number, one more than the enum value: hard is 3 and is stored as
    // 4. A value outside the enum writes nothing, so the 4 survives the second call.
    GlobalState::WriteGameMode(store, GameMode::hard);
    EXPECT_EQ(store.GetInt("currentGameMode"), 4);
    GlobalState::WriteGameMode(store, static_cast<GameMode>(7));
    EXPECT_EQ(store.GetInt("currentGameMode"), 4);

    Global.score = 55;
    Global.ReadScore(store);  // missing key
    EXPECT_EQ(Global.score, 0);
    Global.score = 1234;
    Global.WriteScore(store);
    // Changed in memory first, so that 1234 can only have come from the store.
    Global.score = 1;
    Global.ReadScore(store);
    EXPECT_EQ(Global.score, 1234);
}

TEST_F(GameState, FirstStartWritesSeventeenDefaultsInOrder) {
    CreateGameScreen({}, "uk");
    std::vector<std::string> keys;
    // Entries come in the order they were first written, which makes the order of the defaults
    // testable.
    for (const auto& e : prefs().entries()) keys.push_back(e.key);
    const std::vector<std::string> expected{
        "language",         "isSound",          "isMusic",          "volumeSound",      "volumeMusic",
        "isLumora",         "volumeLumora",     "colorMode",        "currentGameMode",  "totalScore_mode1",
        "totalScore_mode2", "totalScore_mode3", "totalScore_mode4", "totalScore_mode5", "currentScore",
        "currentLives",     "firstStartGameProcess"};
    EXPECT_EQ(keys, expected);
    EXPECT_EQ(prefs().GetString("language"), "UA");
    EXPECT_EQ(prefs().GetFloat("volumeSound"), 0.8f);
    EXPECT_EQ(prefs().GetFloat("volumeMusic"), 0.6f);
    EXPECT_EQ(prefs().GetFloat("volumeLumora"), 1.0f);
    EXPECT_EQ(prefs().GetInt("currentLives"), 3);
    // Consent is not a default: its key stays absent until something else writes it.
    EXPECT_FALSE(prefs().HasKey("isAcceptedPrivacyPolicy"));
    // The first start plays normal: 6 figures, multiplier 3.
    EXPECT_EQ(Global.gameMode, GameMode::normal);
    EXPECT_EQ(Global.numberOfFigures, 6);
    EXPECT_EQ(Global.modeScoreMultiple, 3);
}

TEST_F(GameState, SystemLanguagePicksTheFirstLanguage) {
    // Case is ignored and a region after "-" or "_" is dropped, but the language code must match
    // whole: "ukr" gives EN, not UA.
    const std::vector<std::pair<std::string, std::string>> table{
        {"uk", "UA"}, {"uk-UA", "UA"}, {"uk_UA", "UA"}, {"UK", "UA"}, {"ru", "RU"}, {"ru-RU", "RU"},
        {"en", "EN"}, {"de", "EN"},    {"be", "EN"},    {"", "EN"},   {"ukr", "EN"}};
    for (const auto& [system, stored] : table) {
        CreateGameScreen({}, system);
        EXPECT_EQ(prefs().GetString("language"), stored) << "system language '" << system << "'";
    }
}

TEST_F(GameState, ExistingKeysAreNeverOverwritten) {
    CreateGameScreen([](PrefStore& p) {
        p.SetInt("isAcceptedPrivacyPolicy", 1);
        p.SetString("language", "RU");
        p.SetFloat("volumeMusic", 0.25f);
        p.SetInt("currentGameMode", 5);
        p.SetInt("isSound", 7);
    });
    // The 17 defaults plus the privacy key, which is not one of them. The other four prepared keys
    // are, so they add nothing to the count.
    EXPECT_EQ(prefs().entries().size(), 18u);
    EXPECT_EQ(prefs().entries()[0].key, "isAcceptedPrivacyPolicy");
    EXPECT_EQ(prefs().GetInt("isAcceptedPrivacyPolicy"), 1);
    EXPECT_EQ(prefs().GetString("language"), "RU");
    EXPECT_EQ(prefs().GetFloat("volumeMusic"), 0.25f);
    // An odd value is kept as it is, not turned into 0 or 1.
    EXPECT_EQ(prefs().GetInt("isSound"), 7);
    EXPECT_EQ(Global.gameMode, GameMode::veryHard);
    EXPECT_EQ(Global.numberOfFigures, 8);
    EXPECT_EQ(Global.modeScoreMultiple, 10);
}

TEST_F(GameState, AStoredModeThatIsNoModePlaysModeThreeAndSaysSo) {
    for (int bad : {0, 6, -3, 42}) {
        CreateGameScreen([bad](PrefStore& p) { p.SetInt("currentGameMode", bad); });
        EXPECT_EQ(prefs().GetInt("currentGameMode"), 3) << bad;
        EXPECT_EQ(Global.gameMode, GameMode::normal);
        EXPECT_EQ(Global.numberOfFigures, 6);
        // One repair gives one log line. The check is fatal because the next line indexes the
        // list.
        ASSERT_EQ(world->platform.log.lines().size(), 1u);
        EXPECT_NE(world->platform.log.lines()[0].find("currentGameMode"), std::string::npos);
        // Otherwise the next round could pass on the normal mode left by this one.
        Global = GlobalState{};
    }
}

}  // namespace
}  // namespace lumora
