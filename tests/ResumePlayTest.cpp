// Starting, continuing or reshuffling a game puts play back in a whole
// state: a new board's idle hint counts from zero, a paused board's goes on
// where it stopped, and the mode is the stored one.
#include <gtest/gtest.h>

#include "CascadeFixtures.h"

namespace lumora {
namespace {

using testing::DrivenCascade;

const std::string kPause = "click Canvas_GameProcess_Pause.Button_Pause";
const std::string kContinue = "click Canvas_MainMenu_Continue.Button_MainMenu_Continue";
const std::string kNewGame = "click Canvas_MainMenu.Button_NewGame";
const std::string kPlay = "click Canvas_Panel_NewGame.Button_Play_NewGame";

// Runs the out-of-moves fixture until its panel covers the board.
void RunOutOfMoves(DrivenCascade& c) {
    c.game.Run({"touch 2 7", "touch 3 7", "settle"});
    ASSERT_TRUE(c.Shown("GO_panelEndMoves"));
}

TEST(ResumePlay, TheIdleHintCountsSevenSecondsFromTheMomentPlayResumes) {
    enum class Before { PauseDuringAHint, OutOfMoves, Nothing };
    struct Case {
        const char* how;
        int mode;
        std::uint64_t seed;
        std::string board;
        Before before;
        std::vector<std::string> resume;
    };
    const std::vector<Case> cases{
        {"a new game after pausing during a hint", 3, 7, "", Before::PauseDuringAHint, {kNewGame, kPlay}},
        {"continuing after leaving the out-of-moves panel", 5, testing::kSeedOutOfMoves, testing::kLastMoveBoard,
         Before::OutOfMoves, {"click Canvas_Panel_EndMoves.Button_BackToMainMenu", kContinue}},
        {"a reshuffle", 5, testing::kSeedOutOfMoves, testing::kLastMoveBoard, Before::OutOfMoves,
         {"click Canvas_Panel_EndMoves.Button_Reshuffle"}},
        {"a cascade ending with a move, after a chain", 1, 1, testing::kChainBoard, Before::Nothing,
         {"touch 3 6", "touch 3 7", "settle"}},
    };
    for (const Case& k : cases) {
        DrivenCascade c(k.mode, k.seed, k.board);
        if (k.before == Before::PauseDuringAHint) {
            c.game.Run({"wait 7.3"});
            ASSERT_TRUE(c.HintShown()) << k.how;
            c.game.Run({kPause});
        } else if (k.before == Before::OutOfMoves) {
            RunOutOfMoves(c);
        }
        c.game.Run(k.resume);
        ASSERT_TRUE(c.Shown("GO_board")) << k.how;
        EXPECT_EQ(c.Global()["gamePlayIsFree"], true) << k.how;
        c.game.Run({"wait 6.8"});
        EXPECT_FALSE(c.HintShown()) << k.how << ": the count starts from zero";
        c.game.Run({"wait 0.4"});
        EXPECT_TRUE(c.HintShown()) << k.how << ": the hint shows after seven idle seconds";
    }
}

// The board is hidden while the menu is shown, and the hint with it; the
// menu's Continue shows the board as it was left.
TEST(ResumePlay, ContinuingAPausedGameGoesOnWithTheHintWhereItStopped) {
    struct Case {
        const char* how;
        std::vector<std::string> before;
        bool pulseGoesOn;
        double nextHint;  // seconds after Continue; none at all when negative
    };
    // Both hint tiles add to one count: 0.6 s of it had passed at the pause,
    // the first tile stops at 1.5 and the second 0.75 s later.
    const std::vector<Case> cases{
        {"an idle count under way", {"wait 4"}, false, 7 - 4},
        {"a tile selected", {"wait 4", "touch 0 0"}, false, -1},
        {"a hint pulsing", {"wait 7.3"}, true, (1.5 - 0.6) / 2 + 0.75 + 7},
    };
    for (const Case& k : cases) {
        DrivenCascade c(3, 7);
        c.game.Run(k.before);
        const nlohmann::json before = c.Global();
        c.game.Run({kPause, "wait 12", kContinue});
        const nlohmann::json after = c.Global();
        // The frame of the Continue counts, the board being shown before it
        // runs: one frame time, or two while both hint tiles add to it.
        EXPECT_NEAR(after["hintTimer"].get<double>(), before["hintTimer"].get<double>(), 2.0 / 30 + 1e-6) << k.how;
        EXPECT_EQ(after["isHintTimer"], before["isHintTimer"]) << k.how;
        EXPECT_EQ(after["selectedTile1"], before["selectedTile1"]) << k.how;
        EXPECT_EQ(c.HintShown(), k.pulseGoesOn) << k.how;
        if (k.nextHint < 0) {
            c.game.Run({"wait 10"});
            EXPECT_FALSE(c.HintShown()) << k.how << ": a selection stops the hint";
            EXPECT_EQ(c.Board()["selected"], nlohmann::json::array({0, 0})) << k.how;
            continue;
        }
        c.game.Run({"wait " + std::to_string(k.nextHint - 0.2)});
        EXPECT_FALSE(c.HintShown()) << k.how << ": no sooner than the count left at the pause";
        c.game.Run({"wait 0.4"});
        EXPECT_TRUE(c.HintShown()) << k.how;
    }
}

TEST(ResumePlay, ContinuingPlaysTheStoredModeAndTheNewGamePanelShowsIt) {
    // Mode 2 (easy: 5 figures, x2) is played; mode 5 is picked but not played.
    const std::vector<std::string> pickAnotherMode{kPause, kNewGame, "click Canvas_Panel_NewGame.Button_Check_Mode(5)",
                                                   "click Canvas_Panel_NewGame.Button_Back", kContinue, kPause};
    const std::vector<std::string> changeLanguageTwice{
        "click Canvas_MainMenu.Button_Options", "click Canvas_Options.Button_ChoseLanguage_Left",
        "click Canvas_Options.Button_ChoseLanguage_Left", "click Canvas_Options.Button_Back"};
    for (const bool languageChanged : {false, true}) {
        DrivenCascade c(2, 7);
        c.game.Run(pickAnotherMode);
        if (languageChanged) c.game.Run(changeLanguageTwice);
        const nlohmann::json g = c.Global();
        EXPECT_EQ(g["gameMode"], 1) << "language changed: " << languageChanged;
        EXPECT_EQ(g["numberOfFigures"], 5);
        EXPECT_EQ(g["modeScoreMultiple"], 2);

        c.game.Run({kNewGame});
        EXPECT_EQ(AskJson(c.game, "label text_check_easyMode")["rgba"][3], 1.0) << "the played mode is highlighted";
        EXPECT_LT(AskJson(c.game, "label text_check_veryHardMode")["rgba"][3].get<double>(), 1.0);
        EXPECT_TRUE(AskJson(c.game, "label text_descriptionOfMode_figures")["text"].get<std::string>().ends_with(": 5"));
        EXPECT_TRUE(
            AskJson(c.game, "label text_descriptionOfMode_pointMultiplier")["text"].get<std::string>().ends_with(": 2"));

        c.game.Run({kPlay});
        EXPECT_EQ(AskJson(c.game, "prefs")["currentGameMode"], 2) << "Play starts the mode the panel shows";
        EXPECT_EQ(c.Global()["numberOfFigures"], 5);
    }
}

}  // namespace
}  // namespace lumora
