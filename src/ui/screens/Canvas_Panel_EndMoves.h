#pragma once

#include "engine/TimedRoutine.h"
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

    // A phone or a browser may end the program in the background without
    // a word, so the life owed is taken as soon as the app leaves the
    // foreground or ends.
    void OnAppPause(bool paused) override;
    void OnAppQuit() override;

private:
    TimedRoutine EnablePanel_EndMoves_WithDelay();
    bool TakeOwedLife();
    void ShowMessages(bool livesLeft);

    // A board found without a move owes a life until the panel opens.
    bool lifeOwed_ = false;
    // The owed life was taken before the panel opened.
    bool lifeTakenEarly_ = false;
    int finalScore_ = 0;
};

}  // namespace lumora
