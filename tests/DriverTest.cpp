#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>

#include "DrivenGame.h"
#include "TestWorld.h"
#include "app/driver/HeadlessDriver.h"
#include "game/state/Global.h"
#include "scenes/GameData.h"

namespace lumora {
namespace {

using testing::TempDir;


// [x, y] of a tile field in a state answer.
std::pair<int, int> CellOf(const std::string& state, const std::string& field) {
    std::smatch m;
    const std::regex pattern("\"" + field + "\": \\[(\\d+), (\\d+)\\]");
    EXPECT_TRUE(std::regex_search(state, m, pattern)) << field << " in " << state;
    return {std::stoi(m[1]), std::stoi(m[2])};
}

int NumberOf(const std::string& answer, const std::string& field) {
    std::smatch m;
    EXPECT_TRUE(std::regex_search(answer, m, std::regex("\"" + field + "\": (-?\\d+)"))) << field;
    return std::stoi(m[1]);
}

TEST(Driver, TheFirstStartFromConsentToANewGame) {
    TempDir dir;
    Driven game(dir.path / "p.store", 7, "uk");
    auto lines = kFirstStart;
    lines.insert(lines.end(), {"board", "label text_scoreTopPanel", "prefs", "events"});
    const auto answers = game.Run(lines);
    ASSERT_EQ(answers.size(), 4u) << game.out.str();
    EXPECT_TRUE(std::regex_search(answers[0], std::regex(R"("sizeX": 8, "sizeY": 8, "ids": \[("[0-7]{8}"(, )?){8}\], "holes": 0)")))
        << answers[0];
    EXPECT_TRUE(answers[1].starts_with(R"({"text": "00000000")")) << answers[1];
    EXPECT_TRUE(answers[2].starts_with(R"({"isAcceptedPrivacyPolicy": 1, "language": "UA", "isSound": 1)")) << answers[2];
    EXPECT_NE(answers[2].find(R"("currentGameMode": 5)"), std::string::npos);
    EXPECT_NE(answers[2].find(R"("firstStartGameProcess": 1)"), std::string::npos);
    EXPECT_NE(answers[3].find(R"("scenes": ["PreloadScene", "GameScene"])"), std::string::npos) << answers[3];
    EXPECT_NE(answers[3].find(R"("sounds": ["track:0", "click", "click", "click"])"), std::string::npos) << answers[3];
}

const std::vector<std::string> kEveryCommand{
    "events", "state", "shown GO_panelPrivacyPolicy", "label text_privacyPolicy", "audio", "prefs",
    "click PreloadScene_FirstStart_PrivacyPolicy.Button_AcceptPrivacyPolicy", "settle",
    "click Canvas_MainMenu.Button_Options", "slide Canvas_Options.Slider_Music_CangeVolume 2.5",
    "slider Canvas_Options.Slider_Music_CangeVolume", "back", "click Canvas_MainMenu.Button_NewGame",
    "click Canvas_Panel_NewGame.Button_Play_NewGame", "set-board 01234501 23450123 45012345 23450123 01224501 "
    "45013345 23430123 01234501", "touch 3 2", "touch 4 2", "settle 30", "frames 3", "frames 2 0.05", "wait 0.5",
    "board", "label text_gameModeInProcess", "shown GO_board", "app pause", "app resume", "set-pref int colorMode 3",
    "set-pref float volumeLumora 0.5", "set-pref string language RU", "back", "restart", "settle", "events"};

TEST(Driver, EveryCommandAndQueryRunsWithoutAnErrorAndTwoRunsAnswerAlike) {
    std::vector<std::string> outputs;
    for (int run = 0; run < 2; ++run) {
        TempDir dir;
        Driven game(dir.path / "p.store", 11);
        const auto answers = game.Run(kEveryCommand);
        for (const auto& a : answers) EXPECT_EQ(a.find("\"error\""), std::string::npos) << a;
        outputs.push_back(game.out.str());
    }
    EXPECT_EQ(outputs[0], outputs[1]);
}

TEST(Driver, FaultsAnswerOneErrorLineNamingTheLineAndTheRunGoesOn) {
    TempDir dir;
    Driven game(dir.path / "p.store");
    const auto answers = game.Run({"jump", "frames x", "click Nobody.Button_Nothing", "touch 1 1", "set-board 1",
                                   "set-pref long k 1", "label text_nothing", "state"});
    ASSERT_EQ(answers.size(), 8u);
    for (std::size_t i = 0; i < 7; ++i) {
        EXPECT_TRUE(answers[i].starts_with("{\"error\": \"line " + std::to_string(i + 1) + ": ")) << answers[i];
    }
    EXPECT_TRUE(answers[7].starts_with(R"({"scene": "PreloadScene")"));
}

TEST(Driver, ADeclinedConsentQuitsAndOnlyQueriesAndRestartAreAnswered) {
    TempDir dir;
    Driven game(dir.path / "p.store");
    const auto answers = game.Run({"click PreloadScene_FirstStart_PrivacyPolicy.Button_DeclinePrivacyPolicy", "events",
                                   "frames 1", "prefs", "restart", "shown GO_panelPrivacyPolicy"});
    ASSERT_EQ(answers.size(), 4u);
    EXPECT_NE(answers[0].find(R"("quit": true)"), std::string::npos);
    EXPECT_TRUE(answers[1].starts_with("{\"error\": \"line 3"));
    EXPECT_EQ(answers[2], R"({"isAcceptedPrivacyPolicy": 0})");
    EXPECT_EQ(answers[3], R"({"shown": true})");
}

TEST(Driver, AGameContinuesAcrossARestartWithItsScoreAndLives) {
    TempDir dir;
    Driven game(dir.path / "p.store");
    auto start = kFirstStart;
    start[3] = "click Canvas_Panel_NewGame.Button_Check_Mode(3)";
    game.Run(start);
    game.Run({"set-board 01234501 23450123 45012345 23450123 01224501 45013345 23430123 01234501", "touch 3 2",
              "touch 4 2", "settle", "back"});
    const int score = NumberOf(game.Ask("state"), "score");
    ASSERT_GE(score, 27);
    EXPECT_TRUE(game.Shown("GO_panelMainMenu"));
    const std::string boardBefore = game.Ask("board");

    game.Run({"restart", "settle", "click Canvas_MainMenu_Continue.Button_MainMenu_Continue"});
    EXPECT_TRUE(game.Shown("GO_board"));
    EXPECT_EQ(NumberOf(game.Ask("state"), "score"), score);
    EXPECT_EQ(game.Ask("label text_numberOfLives").substr(0, 14), R"({"text": "3", )");
    EXPECT_NE(game.Ask("board"), boardBefore) << "a new run builds a new board";
    EXPECT_EQ(NumberOf(game.Ask("state"), "numberOfFigures"), 6);
}

struct BackRow {
    std::vector<std::string> reach;
    const char* shownAfter;
};

TEST(Driver, TheBackKeyWalksBackFromEveryView) {
    TempDir dir;
    Driven game(dir.path / "p.store");
    game.Run({"click PreloadScene_FirstStart_PrivacyPolicy.Button_AcceptPrivacyPolicy", "settle"});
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
        std::string cfg = std::regex_replace(text.str(), std::regex("board.sizeX = 8"), "board.sizeX = 5");
        cfg = std::regex_replace(cfg, std::regex("board.sizeY = 8"), "board.sizeY = 4");
        std::ofstream(data / "game.cfg") << cfg;
    }
    Driven game(dir.path / "p.store", 5, "en", LoadData(data));
    auto start = kFirstStart;
    start[3] = "click Canvas_Panel_NewGame.Button_Check_Mode(1)";
    game.Run(start);
    int moves = 0, lostLives = 0, lastScore = 0;
    while (moves < 5000) {
        const std::string state = game.Ask("state");
        if (state.find("\"GO_text_gameOver\"") != std::string::npos) break;
        if (state.find("\"GO_panelEndMoves\"") != std::string::npos) {
            ++lostLives;
            game.Run({"click Canvas_Panel_EndMoves.Button_Reshuffle", "settle"});
            continue;
        }
        const int score = NumberOf(state, "score");
        ASSERT_GE(score, lastScore);
        lastScore = score;
        const auto [x1, y1] = CellOf(state, "tileForPossibleMove1");
        const auto [x2, y2] = CellOf(state, "tileForPossibleMove2");
        game.Run({"touch " + std::to_string(x1) + " " + std::to_string(y1),
                  "touch " + std::to_string(x2) + " " + std::to_string(y2)});
        ASSERT_TRUE(game.Ask("settle").starts_with(R"({"settled": true)")) << "move " << moves;
        ++moves;
    }
    EXPECT_EQ(lostLives, 2);
    EXPECT_TRUE(game.Ask("label text_scoreTopPanel").starts_with(R"({"text": "00000000")"));
    EXPECT_NE(game.Ask("label text_button_continue").find(R"("touchable": false)"), std::string::npos);
    EXPECT_NE(game.Ask("prefs").find(R"("firstStartGameProcess": 0)"), std::string::npos);
}

}  // namespace
}  // namespace lumora
