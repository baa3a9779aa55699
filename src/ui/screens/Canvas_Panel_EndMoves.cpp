#include "ui/screens/Canvas_Panel_EndMoves.h"

#include <utility>

#include "game/board/Board.h"
#include "game/board/BoardSetup.h"
#include "game/state/Global.h"
#include "game/state/PrefKeys.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/PrefStore.h"
#include "ui/screens/Canvas.h"
#include "ui/screens/Canvas_BestRecords.h"
#include "ui/screens/Canvas_MainMenu_Continue.h"
#include "ui/settings/SoundPlayer.h"

namespace lumora {

void Canvas_Panel_EndMoves::EnablePanel_EndMoves() {
    if (!canvas().GO_panelEndMoves->IsShownSelf()) lifeOwed_ = true;
    StartRoutine(EnablePanel_EndMoves_WithDelay());
}

void Canvas_Panel_EndMoves::OnAppPause(bool paused) {
    if (paused && lifeOwed_) lifeTakenEarly_ = TakeOwedLife();
}

void Canvas_Panel_EndMoves::OnAppQuit() {
    if (lifeOwed_) TakeOwedLife();
}

// The stored side of losing a life, once for each board without a move.
// False when no life was left to take.
bool Canvas_Panel_EndMoves::TakeOwedLife() {
    if (!lifeOwed_) return std::exchange(lifeTakenEarly_, false);
    lifeOwed_ = false;
    PrefStore& prefs = engine().prefs();
    const int lives = prefs.GetInt(keys::currentLives);
    if (lives < 1) return false;
    prefs.SetInt(keys::currentLives, lives - 1);
    if (lives - 1 < 1) prefs.SetInt(keys::firstStartGameProcess, 0);
    return true;
}

// May run several times for one event; only the first to end its wait
// finds the panel hidden, so only one life is taken.
TimedRoutine Canvas_Panel_EndMoves::EnablePanel_EndMoves_WithDelay() {
    co_await Wait(kDelay);
    Canvas& c = canvas();
    PrefStore& prefs = engine().prefs();
    if (c.soundPlayer) c.soundPlayer->Sound_LifeWasted();
    if (c.GO_panelEndMoves->IsShownSelf()) co_return;
    Global.isPause = true;
    const int mode = prefs.GetInt(keys::currentGameMode);
    if (c.canvas_BestRecords) c.canvas_BestRecords->WriteCountOfRecords(mode);
    c.GO_panelEndMoves->SetShown(true);
    c.GO_panelBottom->SetShown(false);
    c.GO_board->SetShown(false);

    if (!TakeOwedLife()) co_return;
    c.SetLives();
    if (prefs.GetInt(keys::currentLives) >= 1) {
        ShowMessages(true);
        co_return;
    }
    ShowMessages(false);
    finalScore_ = Global.score;
    SetFinalScore();
    // The score reached is the mode's best now. Compared with the best before
    // this moment instead, a game whose pauses (or the window losing focus)
    // had already recorded its score would never be told.
    SetShownIfNeeded(c.GO_text_newBest, finalScore_ > 0 && finalScore_ >= prefs.GetInt(keys::TotalScore(mode)));
    Global.score = 0;
    c.SetScore();
    if (c.canvas_mainMenu_button_continue) c.canvas_mainMenu_button_continue->Initialization_Button_Continue();
}

void Canvas_Panel_EndMoves::ShowMessages(bool livesLeft) {
    const Canvas& c = canvas();
    SetShownIfNeeded(c.GO_text_minusLife, livesLeft);
    SetShownIfNeeded(c.GO_text_buttonShuffle, livesLeft);
    SetShownIfNeeded(c.GO_text_noMoreLives, !livesLeft);
    SetShownIfNeeded(c.GO_text_gameOver, !livesLeft);
    SetShownIfNeeded(c.GO_text_finalScore, !livesLeft);
    if (livesLeft) SetShownIfNeeded(c.GO_text_newBest, false);
}

void Canvas_Panel_EndMoves::SetFinalScore() {
    const Canvas& c = canvas();
    if (c.text_finalScore) c.text_finalScore->text = c.str_finalScore + ": " + Canvas::FormatScore(finalScore_);
}

void Canvas_Panel_EndMoves::Button_Reshuffle() {
    Canvas& c = canvas();
    Click();
    c.GO_panelEndMoves->SetShown(false);
    c.GO_panelBottom->SetShown(true);
    c.GO_board->SetShown(true);
    c.board->boardSetup->ClearTilesOnBoard();
    c.board->boardSetup->StartGame();
    Global.gamePlayIsFree = true;
    Global.isPause = false;
}

void Canvas_Panel_EndMoves::Button_BackToMainMenu() {
    Canvas& c = canvas();
    Click();
    // The board object is shown whenever a board is cleared or built.
    c.GO_board->SetShown(true);
    c.board->boardSetup->ClearTilesOnBoard();
    if (engine().prefs().GetInt(keys::currentLives) >= 1) c.board->boardSetup->StartGame();
    c.GO_board->SetShown(false);
    c.GO_panelTop->SetShown(false);
    c.GO_panelEndMoves->SetShown(false);
    c.GO_panelMainMenu->SetShown(true);
}

}  // namespace lumora
