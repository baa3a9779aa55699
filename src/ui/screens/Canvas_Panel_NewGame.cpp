/*
 * Lets the player try modes and then start a game in the chosen one. A choice changes Global and
 * redraws the panel from it; the play button then stores that mode, resets score and lives, and
 * swaps the panel for a freshly built board.
 */
#include "ui/screens/Canvas_Panel_NewGame.h"

#include "game/board/Board.h"
#include "game/board/BoardSetup.h"
#include "game/state/Global.h"
#include "game/state/PrefKeys.h"
#include "engine/Engine.h"
#include "engine/PrefStore.h"
#include "ui/screens/Canvas.h"
#include "ui/screens/Canvas_MainMenu_Continue.h"

namespace lumora {

void Canvas_Panel_NewGame::OnFirstEnable() { InitializationModeButtons(); }

void Canvas_Panel_NewGame::InitializationModeButtons() {
    Canvas& c = canvas();
    const Ref<TextLabel>* checks[] = {&c.text_check_veryEasyMode, &c.text_check_easyMode, &c.text_check_normalMode,
                                      &c.text_check_hardMode, &c.text_check_veryHardMode};
    const int chosen = static_cast<int>(Global.gameMode);
    // With a mode outside the list the labels keep the highlight they had.
    if (chosen >= 0 && chosen < kModeCount) {
        for (int mode = 0; mode < kModeCount; ++mode) {
            if (TextLabel* label = checks[mode]->get()) label->color.a = mode == chosen ? 1.0f : c.alphaChanelMin;
        }
    }
    if (c.text_descriptionOfMode_figures) {
        c.text_descriptionOfMode_figures->text =
            c.str_destriptionOfMode_figures + ": " + std::to_string(Global.numberOfFigures);
    }
    if (c.text_descriptionOfMode_pointMultiplier) {
        c.text_descriptionOfMode_pointMultiplier->text =
            c.str_destriptionOfMode_pointMultiplier + ": " + std::to_string(Global.modeScoreMultiple);
    }
}

void Canvas_Panel_NewGame::Button_Check_Mode(int numberOfMode) {
    Click();
    // Mode numbers start at 1 and GameMode at 0: button 3 gives the value 2, which highlights
    // checks[2], the normal mode's label.
    if (IsModeNumber(numberOfMode)) Global.gameMode = static_cast<GameMode>(numberOfMode - 1);
    Global.SetupModeDependencies(numberOfMode);
    InitializationModeButtons();
}

void Canvas_Panel_NewGame::Button_Play_NewGame() {
    Canvas& c = canvas();
    PrefStore& prefs = engine().prefs();
    Click();
    // Going back instead of playing never reaches this write, so the stored game keeps its own
    // mode.
    GlobalState::WriteGameMode(prefs, Global.gameMode);
    c.SetMode();
    Global.score = 0;
    Global.WriteScore(prefs);
    c.SetScore();
    prefs.SetInt(keys::currentLives, 3);
    c.SetLives();
    prefs.SetInt(keys::firstStartGameProcess, 1);
    c.GO_panelNewGame->SetShown(false);
    c.GO_panelTop->SetShown(true);
    c.GO_panelBottom->SetShown(true);
    // Reads the stored mode and the continue flag, so it has to follow both writes above.
    c.canvas_mainMenu_button_continue->Initialization_Button_Continue();
    // The board object is shown whenever a board is cleared or built.
    c.GO_board->SetShown(true);
    // Tiles of a game already in process go before StartGame builds the new board.
    if (Global.gameInProcess) c.board->boardSetup->ClearTilesOnBoard();
    c.board->boardSetup->StartGame();
    Global.isPause = false;
    Global.gameInProcess = true;
    Global.gamePlayIsFree = true;
}

void Canvas_Panel_NewGame::Button_Back() {
    Click();
    Switch(canvas().GO_panelNewGame, canvas().GO_panelMainMenu);
}

}  // namespace lumora
