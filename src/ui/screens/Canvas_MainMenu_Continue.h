#pragma once

#include "ui/screens/CanvasControllerBase.h"

namespace lumora {

// The main menu's continue button (enabled only while a game can be
// continued) and the menu line naming the stored mode.
class Canvas_MainMenu_Continue : public CanvasControllerBase {
public:
    void OnFirstEnable() override;

    void Initialization_Button_Continue();
    void Button_MainMenu_Continue();
};

}  // namespace lumora
