#pragma once

#include "ui/screens/CanvasControllerBase.h"

namespace lumora {

// The rules in short, a panel of their own beside the main menu.
class Canvas_HowToPlay : public CanvasControllerBase {
public:
    // The main menu's button.
    void Button_HowToPlay();
    // Back to the main menu; also the back key's while the panel is shown.
    void Button_Back();
    // From wherever the player is (the window's F1): a game in play is
    // paused first, as its pause button would, and a menu panel makes way.
    // Nothing happens while play is busy or the out-of-moves panel is up.
    void OpenFromAnywhere();
};

}  // namespace lumora
