/*
 * Leaves play for the main menu: the game's views are hidden, not cleared, the menu is shown, and
 * the score so far is offered as the best of the stored mode.
 */
#include "ui/screens/Canvas_GameProcess_Pause.h"

#include "game/state/Global.h"
#include "game/state/PrefKeys.h"
#include "engine/Engine.h"
#include "engine/PrefStore.h"
#include "ui/screens/Canvas.h"
#include "ui/screens/Canvas_BestRecords.h"

namespace lumora {

void Canvas_GameProcess_Pause::Button_Pause() {
    if (!Global.gamePlayIsFree) return;
    Click();
    Global.isPause = true;
    Canvas& c = canvas();
    c.GO_board->SetShown(false);
    c.GO_panelTop->SetShown(false);
    c.GO_panelBottom->SetShown(false);
    c.GO_panelMainMenu->SetShown(true);
    c.canvas_BestRecords->WriteCountOfRecords(engine().prefs().GetInt(keys::currentGameMode));
}

}  // namespace lumora
