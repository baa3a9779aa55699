#pragma once

#include "platform/TimedRoutine.h"
#include "ui/screens/CanvasControllerBase.h"

namespace lumora {

// The out-of-moves panel: a board without moves costs a life one second
// later; with lives left the player reshuffles or goes back to the menu,
// with none the game is over.
class Canvas_Panel_EndMoves : public CanvasControllerBase {
public:
    static constexpr double kDelay = 1.0;

    // Starts the delayed opening of the panel on this controller.
    void EnablePanel_EndMoves();
    void Button_Reshuffle();
    void Button_BackToMainMenu();
    // The last game over's score under its caption, in the language in force.
    void SetFinalScore();

private:
    TimedRoutine EnablePanel_EndMoves_WithDelay();
    void ShowMessages(bool livesLeft);

    int finalScore_ = 0;
};

}  // namespace lumora
