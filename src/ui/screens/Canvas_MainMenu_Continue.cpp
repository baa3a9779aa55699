#include "ui/screens/Canvas_MainMenu_Continue.h"

#include "game/board/Board.h"
#include "game/board/BoardSetup.h"
#include "game/state/Global.h"
#include "game/state/PrefKeys.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/PrefStore.h"
#include "ui/screens/Canvas.h"
#include "ui/screens/Canvas_Panel_NewGame.h"

namespace lumora {

void Canvas_MainMenu_Continue::OnFirstEnable() { Initialization_Button_Continue(); }

void Canvas_MainMenu_Continue::Initialization_Button_Continue() {
    Canvas& c = canvas();
    const PrefStore& prefs = engine().prefs();
    if (TextLabel* label = c.text_button_continue.get()) {
        const bool canContinue = prefs.GetInt(keys::firstStartGameProcess) != 0;
        label->color.a = canContinue ? 1.0f : c.alphaChanelMin;
        label->touchable = canContinue;
    }
    const int mode = prefs.GetInt(keys::currentGameMode);
    if (!IsModeNumber(mode) || !c.text_currentMode) return;
    if (static_cast<std::size_t>(mode) <= c.colorsModes.size()) {
        c.text_currentMode->color = c.colorsModes[static_cast<std::size_t>(mode - 1)];
    }
    c.text_currentMode->text = c.ModeName(mode);
}

void Canvas_MainMenu_Continue::Button_MainMenu_Continue() {
    Canvas& c = canvas();
    Click();
    Global.ReadScore(engine().prefs());
    c.SetScore();
    c.SetLives();
    c.SetMode();
    // A mode picked in the new-game panel without starting a game must not
    // carry over: the continued game plays, scores and refills in its
    // stored mode, and the panel shows that mode when it opens again.
    Global.SetGameMode(engine().prefs().GetInt(keys::currentGameMode));
    if (c.canvas_Panel_NewGame) c.canvas_Panel_NewGame->InitializationModeButtons();
    c.GO_panelMainMenu->SetShown(false);
    c.GO_panelTop->SetShown(true);
    c.GO_panelBottom->SetShown(true);
    c.GO_board->SetShown(true);
    if (!Global.gameInProcess) c.board->boardSetup->StartGame();
    Global.isPause = false;
    Global.gameInProcess = true;
    Global.gamePlayIsFree = true;
}

}  // namespace lumora
