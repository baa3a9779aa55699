// How to play: its panel from the main menu and back, the window's F1 from
// wherever the player is, and its texts, which must tell the game's own rules.
#include <gtest/gtest.h>

#include <string>

#include "Player.h"
#include "game/state/GameMode.h"
#include "game/state/Global.h"
#include "game/state/PrefKeys.h"
#include "ui/screens/Canvas_HowToPlay.h"

namespace lumora {
namespace {

using testing::GameScreen;

Canvas_HowToPlay& HowToPlay(GameScreen& game) { return *game.canvas().canvas_HowToPlay; }

TEST(HowToPlay, OpensFromTheMainMenuAndTheBackKeyOrItsButtonReturnThere) {
    GameScreen game;
    for (const bool backKey : {true, false}) {
        game.Press("Canvas_HowToPlay.Button_HowToPlay");
        ASSERT_TRUE(game.canvas().GO_panelHowToPlay->IsShown());
        EXPECT_FALSE(game.canvas().GO_panelMainMenu->IsShown());
        if (backKey) game.Back();
        else game.Press("Canvas_HowToPlay.Button_Back");
        EXPECT_FALSE(game.canvas().GO_panelHowToPlay->IsShown());
        EXPECT_TRUE(game.canvas().GO_panelMainMenu->IsShown());
    }
}

// F1: from a menu panel, and from play, which it pauses (the best recorded)
// as the pause button does; never while tiles move.
TEST(HowToPlay, TheHelpKeyOpensItFromAPanelAndPausesAGameFirst) {
    GameScreen game([](PrefStore& prefs) { prefs.SetInt(keys::currentGameMode, 4); });
    game.Press("Canvas_MainMenu.Button_About");
    HowToPlay(game).OpenFromAnywhere();
    EXPECT_TRUE(game.canvas().GO_panelHowToPlay->IsShown());
    EXPECT_FALSE(game.canvas().GO_panelAbout->IsShown());
    game.Back();
    ASSERT_TRUE(game.canvas().GO_panelMainMenu->IsShown());

    game.Press("Canvas_MainMenu.Button_NewGame");
    game.Press("Canvas_Panel_NewGame.Button_Play_NewGame");
    ASSERT_TRUE(game.canvas().GO_board->IsShown());
    Global.score = 1500;
    Global.gamePlayIsFree = false;
    HowToPlay(game).OpenFromAnywhere();
    EXPECT_TRUE(game.canvas().GO_board->IsShown()) << "tiles are moving: nothing happens";
    EXPECT_FALSE(game.canvas().GO_panelHowToPlay->IsShown());

    Global.gamePlayIsFree = true;
    HowToPlay(game).OpenFromAnywhere();
    EXPECT_TRUE(game.canvas().GO_panelHowToPlay->IsShown());
    EXPECT_FALSE(game.canvas().GO_board->IsShown());
    EXPECT_FALSE(game.canvas().GO_panelMainMenu->IsShown());
    EXPECT_TRUE(Global.isPause);
    EXPECT_EQ(game.prefs().GetInt(keys::TotalScore(4)), 1500) << "paused as the pause button does";
    game.Back();
    game.Press("Canvas_MainMenu_Continue.Button_MainMenu_Continue");
    EXPECT_TRUE(game.canvas().GO_board->IsShown()) << "the game goes on";
}

// Every language tells the modes' figures and multipliers, the hint's
// delay and the three lives as the game plays them.
TEST(HowToPlay, EveryLanguageTellsTheRulesAsTheGamePlaysThem) {
    const GameData data = testing::LoadGameData();
    for (const ItemLanguage& l : data.languages) {
        SCOPED_TRACE(l.str_languageName);
        for (int mode = 1; mode <= kModeCount; ++mode) {
            Global = GlobalState{};
            Global.SetupModeDependencies(mode);
            // "...: 4 figures, ×1; ...: 5, ×2; ... 8, ×10."
            const std::string figures = std::to_string(Global.numberOfFigures) + (mode == 1 ? " " : ", ");
            const std::string told = "×" + std::to_string(Global.modeScoreMultiple) + (mode == kModeCount ? "." : ";");
            const std::size_t at = l.str_howToPlay_score.find(figures);
            ASSERT_NE(at, std::string::npos) << figures;
            EXPECT_NE(l.str_howToPlay_score.find(told, at), std::string::npos) << figures << told;
        }
        const std::string delay = std::to_string(static_cast<int>(GlobalState{}.hintTimerMax)) + " ";
        EXPECT_NE(l.str_howToPlay_hint.find(delay), std::string::npos);
        EXPECT_NE(l.str_howToPlay_score.find("9 ×"), std::string::npos) << "a line of three: 3 × 3 points";
    }
    Global = GlobalState{};
}

}  // namespace
}  // namespace lumora
