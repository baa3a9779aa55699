#pragma once

#include "ui/screens/CanvasControllerBase.h"

namespace lumora {

// The main menu's navigation buttons.
class Canvas_MainMenu : public CanvasControllerBase {
public:
    void Button_NewGame();
    void Button_BestRecords();
    void Button_Options();
    void Button_About();
    // Quits at once: the exit question belongs to the back key.
    void Button_Exit();
};

}  // namespace lumora
