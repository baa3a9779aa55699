// The game state and its store: the modes' parameters, the first start's
// defaults, and a game carried from one run to the next.
#include <gtest/gtest.h>

#include <set>

#include "RulesBoard.h"
#include "game/state/Global.h"
#include "game/state/KeyLoader.h"
#include "game/state/PrefKeys.h"

namespace lumora {
namespace {

// Starts the game screen on a store the test has filled, then looks at what KeyLoader leaves in
// Global and in that store. Global outlives the tests, so it is reset before and after each one.
class GameState : public ::testing::Test {
protected:
    void SetUp() override { Global = GlobalState{}; }
    void TearDown() override { Global = GlobalState{}; }

    // Runs the game screen's creation with a KeyLoader on a store prepared by `prepare`.
    void CreateGameScreen(const std::function<void(PrefStore&)>& prepare = {}, const std::string& language = "en") {
        // The new world is built before the old one is destroyed, and both steps reset Global, so
        // nothing a test set earlier survives this line. Each world also has its own in-memory
        // store.
        world = std::make_unique<rules::RulesWorld>(
            [](Scene& s) { s.CreateObject("KeyLoader").AddComponent<KeyLoader>(); }, 1, ScreenSize{}, language);
        // The first frame loads the scene, so the store has to be filled before it for KeyLoader
        // to see the values.
        if (prepare) prepare(world->platform.prefs);
        world->Frames(1);
    }
    // Belongs to the current world: a reference kept across another CreateGameScreen dangles.
    PrefStore& prefs() { return world->platform.prefs; }

    std::unique_ptr<rules::RulesWorld> world;
};

// What a game of each mode is: its boards hold that many figures, and a
// line of three scores three times the mode's multiplier on each tile.
TEST(Modes, EachModeBuildsItsFiguresAndScoresItsMultiplier) {
    struct Row {
        int number;
        int figures;
        int multiplier;
    };
    for (const Row row : {Row{1, 4, 1}, Row{2, 5, 2}, Row{3, 6, 3}, Row{4, 7, 5}, Row{5, 8, 10}}) {
        rules::RulesBoard game;
        game.StartGame(row.number);
        std::set<int> figures;
        for (int y = 0; y < Global.sizeY; ++y) {
            for (int x = 0; x < Global.sizeX; ++x) figures.insert(game.tile(x, y).ID);
        }
        // Together with the highest ID below, the count shows that the IDs run from 0 without a
        // gap: in mode 4, seven different ones with 6 on top.
        EXPECT_EQ(figures.size(), static_cast<std::size_t>(row.figures)) << "mode " << row.number;
        EXPECT_EQ(*figures.rbegin(), row.figures - 1) << "mode " << row.number;
        EXPECT_EQ(Global.currentTileSprites.size(), static_cast<std::size_t>(row.figures)) << "mode " << row.number;

        game.SetBoard(rules::kOneLineAtTheBottom);
        ASSERT_TRUE(game.board().CheckMatch());
        game.board().CheckBoardToDestroyTiles();
        game.Frames(1);
        // Three tiles, each scoring length three times the multiplier: 9 in mode 1, 45 in mode 4,
        // 90 in mode 5.
        EXPECT_EQ(Global.score, 3 * 3 * row.multiplier) << "mode " << row.number;
    }
}

TEST_F(GameState, NumbersOutsideTheTableChangeNothing) {
    Global.SetupModeDependencies(4);
    // Plain numbers run from 1 to 5 but GameMode values from 0 to 4, so 6 here and 5 in the next
    // loop are the first ones past the end.
    for (int number : {0, 6, -1, 100}) Global.SetupModeDependencies(number);
    for (int value : {-1, 5, 99}) Global.SetupModeDependencies(static_cast<GameMode>(value));
    EXPECT_EQ(Global.numberOfFigures, 7);
    EXPECT_EQ(Global.modeScoreMultiple, 5);
}

// The mode and the score a game leaves in the store are what the next run
// of the game screen plays and continues with.
TEST_F(GameState, AGameLeftInTheStoreIsTheOneTheNextRunGoesOnWith) {
    CreateGameScreen([](PrefStore& p) {
        GlobalState::WriteGameMode(p, GameMode::hard);
        GlobalState::WriteGameMode(p, static_cast<GameMode>(7));  // no mode: stores nothing
        Global.score = 1234;
        Global.WriteScore(p);
        // Wipes the values just set, so whatever Global holds after the first frame was read from
        // the store.
        Global = GlobalState{};
    });
    EXPECT_EQ(prefs().GetInt(keys::currentGameMode), 4);
    EXPECT_EQ(Global.gameMode, GameMode::hard);
    EXPECT_EQ(Global.numberOfFigures, 7);
    EXPECT_EQ(Global.modeScoreMultiple, 5);
    EXPECT_EQ(Global.score, 0) << "the score is read back only when the game is continued";
    Global.ReadScore(prefs());
    EXPECT_EQ(Global.score, 1234);

    // A nonzero score beforehand shows that ReadScore overwrites it rather than leaving it alone
    // when the key is absent.
    Global.score = 55;
    Global.ReadScore(PrefStore{});
    EXPECT_EQ(Global.score, 0) << "a store without a score continues from zero";
}

// The order can be compared because entries() lists keys as they were first written. The privacy
// key is not among the defaults.
TEST_F(GameState, FirstStartWritesSeventeenDefaultsInOrder) {
    CreateGameScreen({}, "uk");
    std::vector<std::string> keys;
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
    EXPECT_FALSE(prefs().HasKey("isAcceptedPrivacyPolicy"));
    // The first start plays normal: 6 figures, multiplier 3.
    EXPECT_EQ(Global.gameMode, GameMode::normal);
    EXPECT_EQ(Global.numberOfFigures, 6);
    EXPECT_EQ(Global.modeScoreMultiple, 3);
}

// The part before '-' or '_' is compared whole and without regard to case: "UK" gives UA, but
// "ukr" falls back to EN like any other unlisted language.
TEST_F(GameState, SystemLanguagePicksTheFirstLanguage) {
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
    // Four of the five prepared keys are among the seventeen defaults, and the privacy key comes
    // on top: 17 + 1 = 18.
    EXPECT_EQ(prefs().entries().size(), 18u);
    EXPECT_EQ(prefs().entries()[0].key, "isAcceptedPrivacyPolicy");
    EXPECT_EQ(prefs().GetInt("isAcceptedPrivacyPolicy"), 1);
    EXPECT_EQ(prefs().GetString("language"), "RU");
    EXPECT_EQ(prefs().GetFloat("volumeMusic"), 0.25f);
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
        // Each pass has a new world with its own log, so one line means one message per start. The
        // assertion also guards the index below.
        ASSERT_EQ(world->platform.log.lines().size(), 1u);
        EXPECT_NE(world->platform.log.lines()[0].find("currentGameMode"), std::string::npos);
        Global = GlobalState{};
    }
}

}  // namespace
}  // namespace lumora
