/*
 * Feeds scripts of command lines to a headless driver in the test's own process and checks the
 * JSON it answers, from a first start through faults and restarts to a whole game played to its
 * end. Driven::Run empties the output before a batch, so the answers and game.out hold the latest
 * batch only, while the driver, its line count and its store carry on from batch to batch. Scripts
 * therefore depend on the screen the lines before them left. Each game gets a store in a fresh
 * temporary folder, and the process-wide Global is reset when the Driven is destroyed.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "DrivenGame.h"
#include "TestWorld.h"
#include "app/driver/HeadlessDriver.h"
#include "game/state/Global.h"
#include "scenes/GameData.h"

namespace lumora {
namespace {

using testing::TempDir;


// The keys of an object answer, in the driver's order.
std::vector<std::string> KeysOf(const Json& object) {
    // The order survives because Json is an ordered_json; a plain nlohmann::json would return the
    // keys sorted.
    std::vector<std::string> keys;
    for (const auto& [key, value] : object.items()) keys.push_back(key);
    return keys;
}

// The locale uk must end up stored as the language UA.
TEST(Driver, TheFirstStartFromConsentToANewGame) {
    TempDir dir;
    Driven game(dir.path / "p.store", 7, "uk");
    auto lines = kFirstStart;
    lines.insert(lines.end(), {"board", "label text_scoreTopPanel", "prefs", "events"});
    auto answers = game.RunJson(lines);
    // Clicks and frames answer nothing when they succeed, so nine lines give four answers, one for
    // each query at the end.
    ASSERT_EQ(answers.size(), 4u) << game.out.str();
    Json& board = answers[0];
    EXPECT_EQ(board["sizeX"], 8);
    EXPECT_EQ(board["sizeY"], 8);
    EXPECT_EQ(board["holes"], 0);
    ASSERT_TRUE(board["ids"].is_array());
    EXPECT_EQ(board["ids"].size(), 8u);
    for (const Json& row : board["ids"]) {
        ASSERT_TRUE(row.is_string()) << row;
        const std::string figures = row;
        EXPECT_EQ(figures.size(), 8u) << figures;
        EXPECT_EQ(figures.find_first_not_of("01234567"), std::string::npos) << "a very hard game has 8 figures";
    }
    EXPECT_EQ(answers[1]["text"], "00000000");
    Json& prefs = answers[2];
    std::vector<std::string> firstWritten = KeysOf(prefs);
    // Only the first three keys are compared. The min matters because resize would pad a shorter
    // list with empty strings.
    firstWritten.resize(std::min<std::size_t>(firstWritten.size(), 3));
    EXPECT_EQ(firstWritten, (std::vector<std::string>{"isAcceptedPrivacyPolicy", "language", "isSound"})) << prefs;
    EXPECT_EQ(prefs["isAcceptedPrivacyPolicy"], 1);
    EXPECT_EQ(prefs["language"], "UA");
    EXPECT_EQ(prefs["isSound"], 1);
    EXPECT_EQ(prefs["currentGameMode"], 5);
    EXPECT_EQ(prefs["firstStartGameProcess"], 1);
    EXPECT_EQ(answers[3]["scenes"], Json::array({"PreloadScene", "GameScene"}));
    // The script clicks four controls, yet three click sounds are expected, and they come after
    // the track has started.
    EXPECT_EQ(answers[3]["sounds"], Json::array({"track:0", "click", "click", "click"}));
}

// The order is part of the script: the slider lines need the options open, and back returns to the
// menu for the new game. The two literals around the line break join into one set-board command,
// so the space ending the first must stay. Its last row is y 0: touching (3,2) and (4,2) swaps a 1
// and a 3, and the 3 lands above the 3s at (3,1) and (3,0), which makes a match.
const std::vector<std::string> kEveryCommand{
    "events", "state", "shown GO_panelPrivacyPolicy", "label text_privacyPolicy", "audio", "prefs",
    "click PreloadScene_FirstStart_PrivacyPolicy.Button_AcceptPrivacyPolicy", "settle",
    "click Canvas_MainMenu.Button_Options", "slide Canvas_Options.Slider_Music_CangeVolume 2.5",
    "slider Canvas_Options.Slider_Music_CangeVolume", "back", "click Canvas_MainMenu.Button_NewGame",
    "click Canvas_Panel_NewGame.Button_Play_NewGame", "set-board 01234501 23450123 45012345 23450123 01224501 "
    "45013345 23430123 01234501", "touch 3 2", "touch 4 2", "settle 30", "frames 3", "frames 2 0.05", "wait 0.5",
    "board", "label text_gameModeInProcess", "shown GO_board", "app pause", "app resume", "set-pref int colorMode 3",
    "set-pref float volumeLumora 0.5", "set-pref string language RU", "back", "restart", "settle", "events"};

// Both runs use seed 11 and start from an empty store, so nothing but nondeterminism in the game
// or driver could make the two outputs differ.
TEST(Driver, EveryCommandAndQueryRunsWithoutAnErrorAndTwoRunsAnswerAlike) {
    std::vector<std::string> outputs;
    for (int run = 0; run < 2; ++run) {
        TempDir dir;
        Driven game(dir.path / "p.store", 11);
        const auto answers = game.Run(kEveryCommand);
        for (const auto& a : answers) EXPECT_FALSE(ParseAnswer(a).contains("error")) << a;
        outputs.push_back(game.out.str());
    }
    EXPECT_EQ(outputs[0], outputs[1]);
}

// The first seven lines fail for different reasons: an unknown command, a bad number, an unknown
// control, no board on the consent screen, a bad type, an unknown label. The eighth shows the
// scene unchanged.
TEST(Driver, FaultsAnswerOneErrorLineNamingTheLineAndTheRunGoesOn) {
    TempDir dir;
    Driven game(dir.path / "p.store");
    auto answers = game.RunJson({"jump", "frames x", "click Nobody.Button_Nothing", "touch 1 1", "set-board 1",
                                 "set-pref long k 1", "label text_nothing", "state"});
    ASSERT_EQ(answers.size(), 8u);
    for (std::size_t i = 0; i < 7; ++i) {
        EXPECT_EQ(KeysOf(answers[i]), std::vector<std::string>{"error"}) << answers[i];
        const Json error = Member(answers[i], "error");
        EXPECT_TRUE(error.is_string() && error.get<std::string>().starts_with("line " + std::to_string(i + 1) + ": "))
            << answers[i];
    }
    EXPECT_EQ(answers[7]["scene"], "PreloadScene");
}

TEST(Driver, ADeclinedConsentQuitsAndOnlyQueriesAndRestartAreAnswered) {
    TempDir dir;
    Driven game(dir.path / "p.store");
    auto answers = game.RunJson({"click PreloadScene_FirstStart_PrivacyPolicy.Button_DeclinePrivacyPolicy", "events",
                                 "frames 1", "prefs", "restart", "shown GO_panelPrivacyPolicy"});
    ASSERT_EQ(answers.size(), 4u);
    EXPECT_EQ(answers[0]["quit"], true);
    EXPECT_TRUE(Member(answers[1], "error").get<std::string>().starts_with("line 3")) << answers[1];
    // The whole object is compared: declining stores a 0 and nothing else, and the restart asks
    // for consent again.
    EXPECT_EQ(answers[2], (Json{{"isAcceptedPrivacyPolicy", 0}}));
    EXPECT_EQ(answers[3], (Json{{"shown", true}}));
}

TEST(Driver, AGameContinuesAcrossARestartWithItsScoreAndLives) {
    TempDir dir;
    Driven game(dir.path / "p.store");
    auto start = kFirstStart;
    // Replaces the mode click of the shared script; mode 3 plays with six figures, matching the
    // digits 0 to 5 of the board set below.
    start[3] = "click Canvas_Panel_NewGame.Button_Check_Mode(3)";
    game.Run(start);
    // The settle has to come before back, which is ignored while tiles move.
    game.Run({"set-board 01234501 23450123 45012345 23450123 01224501 45013345 23430123 01234501", "touch 3 2",
              "touch 4 2", "settle", "back"});
    const int score = GlobalField(game.AskJson("state"), "score");
    ASSERT_GE(score, 27);
    EXPECT_TRUE(game.Shown("GO_panelMainMenu"));
    const std::string boardBefore = game.Ask("board");

    // Score, lives and number of figures come back from the store; the layout of the tiles does
    // not.
    game.Run({"restart", "settle", "click Canvas_MainMenu_Continue.Button_MainMenu_Continue"});
    EXPECT_TRUE(game.Shown("GO_board"));
    EXPECT_EQ(GlobalField(game.AskJson("state"), "score"), score);
    EXPECT_EQ(game.AskJson("label text_numberOfLives")["text"], "3");
    EXPECT_NE(game.Ask("board"), boardBefore) << "a new run builds a new board";
    EXPECT_EQ(GlobalField(game.AskJson("state"), "numberOfFigures"), 6);
}

// The lines that lead from the menu to a view, and the panel that one back must then show.
struct BackRow {
    std::vector<std::string> reach;
    const char* shownAfter;
};

TEST(Driver, TheBackKeyWalksBackFromEveryView) {
    TempDir dir;
    Driven game(dir.path / "p.store");
    game.Run({"click PreloadScene_FirstStart_PrivacyPolicy.Button_AcceptPrivacyPolicy", "settle"});
    // The rows share one game and run in order. The first back opens the exit panel, the second
    // row starts there and returns to the menu, and the later rows both start and end at the menu.
    const std::vector<BackRow> rows{
        {{}, "GO_panelExit"},
        {{}, "GO_panelMainMenu"},
        {{"click Canvas_MainMenu.Button_About"}, "GO_panelMainMenu"},
        {{"click Canvas_MainMenu.Button_BestRecords"}, "GO_panelMainMenu"},
        {{"click Canvas_MainMenu.Button_Options"}, "GO_panelMainMenu"},
        {{"click Canvas_MainMenu.Button_NewGame"}, "GO_panelMainMenu"},
        {{"click Canvas_MainMenu.Button_NewGame", "click Canvas_Panel_NewGame.Button_Play_NewGame", "settle"},
         "GO_panelMainMenu"},
    };
    for (const BackRow& row : rows) {
        game.Run(row.reach);
        game.Run({"back"});
        EXPECT_TRUE(game.Shown(row.shownAfter)) << (row.reach.empty() ? "menu" : row.reach.back());
    }
    // While tiles move the back key does nothing.
    game.Run({"click Canvas_MainMenu_Continue.Button_MainMenu_Continue",
              "set-board 01234501 23450123 45012345 23450123 01224501 45013345 23430123 01234501", "touch 3 2",
              "touch 4 2", "back"});
    // No settle stands between the second touch and back, so the swap is still running when the
    // key arrives.
    EXPECT_TRUE(game.Shown("GO_board"));
    EXPECT_FALSE(game.Shown("GO_panelMainMenu"));
}

// A small board runs out of moves often enough for a whole game.
TEST(Driver, AScriptedPlayerPlaysAVeryEasyGameUntilItIsOver) {
    TempDir dir;
    const std::filesystem::path data = dir.path / "data";
    std::filesystem::copy(LUMORA_DATA_DIR, data, std::filesystem::copy_options::recursive);
    {
        std::ifstream in(data / "game.cfg");
        std::stringstream text;
        text << in.rdbuf();
        std::string cfg = text.str();
        for (const auto& [from, to] : {std::pair{"board.sizeX = 8", "board.sizeX = 5"}, {"board.sizeY = 8", "board.sizeY = 4"}}) {
            const std::size_t at = cfg.find(from);
            ASSERT_NE(at, std::string::npos) << from;
            cfg.replace(at, std::string(from).size(), to);
        }
        // The temporary stream closes at the end of this statement, so the file is complete before
        // LoadData reads it.
        std::ofstream(data / "game.cfg") << cfg;
    }
    Driven game(dir.path / "p.store", 5, "en", LoadData(data));
    auto start = kFirstStart;
    start[3] = "click Canvas_Panel_NewGame.Button_Check_Mode(1)";
    game.Run(start);
    int moves = 0, lostLives = 0, lastScore = 0;
    // The cap stops a game that never ends. Reshuffles do not count towards it.
    while (moves < 5000) {
        const Json state = game.AskJson("state");
        if (IsShown(state, "GO_text_gameOver")) break;
        if (IsShown(state, "GO_panelEndMoves")) {
            ++lostLives;
            game.Run({"click Canvas_Panel_EndMoves.Button_Reshuffle", "settle"});
            // The state read above is stale after a reshuffle, so the loop asks again before
            // choosing a move.
            continue;
        }
        const int score = GlobalField(state, "score");
        ASSERT_GE(score, lastScore);
        lastScore = score;
        // The game keeps a possible move in Global, and the player simply plays it. With neither
        // panel shown, both cells must be set; a null one gives an empty string.
        const std::string first = CellOf(state, "tileForPossibleMove1");
        const std::string second = CellOf(state, "tileForPossibleMove2");
        ASSERT_FALSE(first.empty() || second.empty()) << state;
        game.Run({"touch " + first, "touch " + second});
        ASSERT_EQ(game.AskJson("settle")["settled"], true) << "move " << moves;
        ++moves;
    }
    // Of three lives, two end at the panel counted above; the third ends in game over, which
    // leaves the loop before the count.
    EXPECT_EQ(lostLives, 2);
    EXPECT_EQ(game.AskJson("label text_scoreTopPanel")["text"], "00000000");
    EXPECT_EQ(game.AskJson("label text_button_continue")["touchable"], false);
    EXPECT_EQ(game.AskJson("prefs")["firstStartGameProcess"], 0);
}

}  // namespace
}  // namespace lumora
