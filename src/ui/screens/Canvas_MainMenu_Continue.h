#pragma once

#include "platform/Component.h"
#include "platform/Ref.h"

namespace lumora {

class Canvas;

// The main menu's continue button (enabled only while a game can be
// continued) and the menu line naming the stored mode.
class Canvas_MainMenu_Continue : public Component {
public:
    void OnCreate() override;
    void OnFirstEnable() override;

    void Initialization_Button_Continue();
    void Button_MainMenu_Continue();

private:
    Ref<Canvas> canvas;
};

}  // namespace lumora
