/*
 * Sets up the shared board state and runs the idle hint. Frame time adds up in Global until the
 * limit, when the recorded pair is marked and the count stops; RestartHintTimer unmarks the pair
 * and counts anew.
 */
#include "game/board/Board.h"

#include <algorithm>

#include "game/board/BoardSetup.h"
#include "game/state/Global.h"
#include "game/tile/Tile.h"
#include "engine/Clock.h"
#include "engine/Engine.h"
#include "engine/Scene.h"

namespace lumora {

void Board::OnCreate() {
    // The grid and both sizes are set together, as the board's loops index the grid by these
    // sizes.
    Global.tileArray = Grid<Ref<Tile>>(sizeX, sizeY);
    Global.sizeX = sizeX;
    Global.sizeY = sizeY;
    if (GameObject* cameraObject = scene().Find("Main Camera").get()) camera = cameraObject->GetComponent<Camera>();
    boardSetup = gameObject().GetComponent<BoardSetup>();
}

void Board::OnFrame() { UpdateHintTimer(); }

double Board::NextDueTime() const {
    if (!Global.isHintTimer) return kNeverDue;
    // With 3 of 10 seconds counted this is 7 seconds from now; an overrun count is due now, not in
    // the past.
    return engine().time() + std::max(Global.hintTimerMax - Global.hintTimer, 0.0f);
}

void Board::UpdateHintTimer() {
    if (!Global.isHintTimer) return;
    Global.hintTimer += static_cast<float>(engine().deltaTime());
    if (!TimeReached(Global.hintTimer, Global.hintTimerMax)) return;
    Global.hintTimer = 0;
    Global.isHintTimer = false;
    // Either tile may be unset.
    if (Global.tileForPossibleMove1) Global.tileForPossibleMove1->isHintTile = true;
    if (Global.tileForPossibleMove2) Global.tileForPossibleMove2->isHintTile = true;
}

void Board::RestartHintTimer() {
    Global.hintTimer = 0;
    Global.isHintTimer = true;
    if (Global.tileForPossibleMove1) Global.tileForPossibleMove1->isHintTile = false;
    if (Global.tileForPossibleMove2) Global.tileForPossibleMove2->isHintTile = false;
}

}  // namespace lumora
