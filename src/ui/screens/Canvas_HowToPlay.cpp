/*
 * Opens and closes the rules panel. The menu button and Back are plain switches with the main
 * menu, while OpenFromAnywhere first brings a running game to the menu through the pause button's
 * own handler.
 */
#include "ui/screens/Canvas_HowToPlay.h"

#include "ui/screens/Canvas.h"
#include "ui/screens/Canvas_GameProcess_Pause.h"

namespace lumora {

void Canvas_HowToPlay::Button_HowToPlay() {
    Click();
    Switch(canvas().GO_panelMainMenu, canvas().GO_panelHowToPlay);
}

void Canvas_HowToPlay::Button_Back() {
    Click();
    Switch(canvas().GO_panelHowToPlay, canvas().GO_panelMainMenu);
}

void Canvas_HowToPlay::OpenFromAnywhere() {
    Canvas& c = canvas();
    auto shown = [](const Ref<GameObject>& panel) { return panel && panel->IsShown(); };
    if (shown(c.GO_panelHowToPlay) || shown(c.GO_panelEndMoves)) return;
    if (shown(c.GO_panelTop) && shown(c.GO_panelBottom)) {
        c.canvas_GameProcess_Pause->Button_Pause();
        // A swap or a cascade under way: the pause did nothing, nor does this.
        if (!shown(c.GO_panelMainMenu)) return;
    }
    Click();
    // A game just paused has put the main menu up, so it is hidden here along with any other menu
    // panel that was open.
    for (const Ref<GameObject>* panel : {&c.GO_panelMainMenu, &c.GO_panelNewGame, &c.GO_panelBestRecords,
                                         &c.GO_panelOptions, &c.GO_panelAbout, &c.GO_panelExit}) {
        SetShownIfNeeded(*panel, false);
    }
    SetShownIfNeeded(c.GO_panelHowToPlay, true);
}

}  // namespace lumora
