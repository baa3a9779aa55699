// The swap of the two selected tiles and the slide back of a swap that made no line.
#include <algorithm>
#include <cmath>
#include <utility>

#include "game/board/Board.h"
#include "game/board/BoardSetup.h"
#include "game/state/Global.h"
#include "game/tile/Tile.h"

namespace lumora {

namespace {
// Exchanges the grid cells the two tiles hold now.
void ExchangeCells(Tile& t1, Tile& t2) {
    std::swap(Global.tileArray(t1.x, t1.y), Global.tileArray(t2.x, t2.y));
}

bool At(const Ref<Tile>& tile, Vec2 goal) { return tile && tile->position() == goal; }
}  // namespace

// Moves along the swap's axis (y when the two tiles share a column) and
// snaps onto the goal once closer than the completion distance. A step that
// would pass the goal stops on it: a long frame can never make the tiles
// overshoot and chase their goal for ever.
void Tile::ApproachStep(Vec2 goal) {
    const bool alongY = Global.selectedTile1->x == Global.selectedTile2->x;
    Vec2 p = position();
    float& a = alongY ? p.y : p.x;
    const float g = alongY ? goal.y : goal.x;
    if (a == g) return;
    const float step = speedTileMove * frameTime();
    a = a < g ? std::min(a + step, g) : std::max(a - step, g);
    SetPosition(p);
    if (std::abs((alongY ? position().y : position().x) - g) < deltaToCompleteMove) SetPosition(goal);
}

void Tile::AnimationOfChangingFirstToSecondTile() {
    if (!Global.isChangeFirstToSecondTile) return;
    if (Global.selectedTile1 == this) {
        ApproachStep(Global.targetPosTile2);
    } else if (Global.selectedTile2 == this) {
        ApproachStep(Global.targetPosTile1);
    }
    if (!At(Global.selectedTile1, Global.targetPosTile2) || !At(Global.selectedTile2, Global.targetPosTile1)) return;

    Tile& t1 = *Global.selectedTile1;
    Tile& t2 = *Global.selectedTile2;
    ExchangeCells(t1, t2);
    board->boardSetup->SetTilesOnBoard();
    Global.isChangeFirstToSecondTile = false;
    if (board->CheckMatch()) {
        board->CheckBoardToDestroyTiles();
        Global.selectedTile1 = nullptr;
        Global.selectedTile2 = nullptr;
        return;
    }
    // Each tile now holds the other's old cell, so exchanging again sends both home.
    ExchangeCells(t1, t2);
    board->boardSetup->SetTilesOnBoard();
    Global.isChangeSecondToFirstTile = true;
}

void Tile::AnimationOfBackChangingTiles() {
    if (!Global.isChangeSecondToFirstTile) return;
    if (Global.selectedTile1 == this) ApproachStep(Global.targetPosTile1);
    if (Global.selectedTile2 == this) ApproachStep(Global.targetPosTile2);
    if (!At(Global.selectedTile1, Global.targetPosTile1) || !At(Global.selectedTile2, Global.targetPosTile2)) return;

    Global.isChangeSecondToFirstTile = false;
    Global.selectedTile1 = nullptr;
    Global.selectedTile2 = nullptr;
    Global.gamePlayIsFree = true;
    Global.isHintTimer = true;
}

}  // namespace lumora
