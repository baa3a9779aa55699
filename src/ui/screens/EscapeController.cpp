/*
 * Looks for the back key every frame and gives a press to the first view found shown, mostly
 * through the handler of that view's own button, so both ways of leaving do the same work. The
 * main menu and the exit question are switched here directly: pressing back again and again moves
 * between them and never quits.
 */
#include "ui/screens/EscapeController.h"

#include "game/state/PrefKeys.h"
#include "engine/Engine.h"
#include "engine/PrefStore.h"
#include "ui/about/Canvas_About.h"
#include "ui/screens/Canvas.h"
#include "ui/screens/Canvas_BestRecords.h"
#include "ui/screens/Canvas_GameProcess_Pause.h"
#include "ui/screens/Canvas_HowToPlay.h"
#include "ui/screens/Canvas_Panel_EndMoves.h"
#include "ui/screens/Canvas_Panel_NewGame.h"
#include "ui/settings/Canvas_Options.h"

namespace lumora {

void EscapeController::OnFrame() {
    if (engine().backKeyDown()) Back();
}

void EscapeController::Back() {
    Canvas& c = canvas();
    auto shown = [](const Ref<GameObject>& panel) { return panel && panel->IsShown(); };
    // The branches must stay one else-if chain: as separate tests, the exit panel opened here
    // would be closed again by the last branch within the same press.
    if (shown(c.GO_panelMainMenu)) {
        Switch(c.GO_panelMainMenu, c.GO_panelExit);
    } else if (shown(c.GO_panelAbout)) {
        c.canvas_About->Button_Back();
    } else if (shown(c.GO_panelBestRecords)) {
        c.canvas_BestRecords->Button_Back();
    } else if (shown(c.GO_panelEndMoves)) {
        // With 1 life left the press reshuffles and play goes on; with 0 it returns to the menu.
        if (engine().prefs().GetInt(keys::currentLives) >= 1) {
            c.canvas_Panel_EndMoves->Button_Reshuffle();
        } else {
            c.canvas_Panel_EndMoves->Button_BackToMainMenu();
        }
    } else if (shown(c.GO_panelNewGame)) {
        c.canvas_Panel_NewGame->Button_Back();
    } else if (shown(c.GO_panelOptions)) {
        c.canvas_Options->Button_Back();
    } else if (shown(c.GO_panelHowToPlay)) {
        c.canvas_HowToPlay->Button_Back();
    } else if (shown(c.GO_panelTop) && shown(c.GO_panelBottom)) {
        // Button_Pause returns early while tiles move, so a press then has no effect.
        c.canvas_GameProcess_Pause->Button_Pause();
    } else if (shown(c.GO_panelExit)) {
        Switch(c.GO_panelExit, c.GO_panelMainMenu);
    }
}

}  // namespace lumora
