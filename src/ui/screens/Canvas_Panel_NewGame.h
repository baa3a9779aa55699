#pragma once

#include "ui/screens/CanvasControllerBase.h"

namespace lumora {

// The new-game panel: the mode choice and the start of a fresh game, the
// only way a new game begins.
class Canvas_Panel_NewGame : public CanvasControllerBase {
public:
    void OnFirstEnable() override;

    // Highlights the chosen mode and shows its figures and multiplier.
    void InitializationModeButtons();
    void Button_Check_Mode(int numberOfMode);
    void Button_Play_NewGame();
    void Button_Back();
};

}  // namespace lumora
