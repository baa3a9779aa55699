// Falling cell by cell into holes and the fade-in of a refilled tile. Each
// tells the board when it ends; the board decides how the cascade goes on.
#include <algorithm>
#include <cmath>

#include "game/board/Board.h"
#include "game/state/Global.h"
#include "game/tile/Tile.h"

namespace lumora {

void Tile::SpawnTile(int xPos, int yPos) {
    isReadyToDestroy = false;
    isDestroyed = false;
    SetTilePicture(ID);
    if (sr) sr->visible = true;
    SetAlpha(kSpawnAlpha);
    Global.tileArray(xPos, yPos) = RefTo(*this);
    isReadyToSpawn = true;
    board->CheckBoardForFallTargets();
}

// A step that would pass the target stops on it, so every fall ends there
// however long the frame.
void Tile::AnimationOfFallingTile() {
    if (!isReadyToFall) return;
    Vec2 p = position();
    p.y = std::max(p.y - speedTileFall * frameTime(), posTargetToFall.y);
    SetPosition(p);
    if (!(std::abs(position().y - posTargetToFall.y) < deltaToCompleteMove)) return;

    SetPosition(posTargetToFall);
    x = static_cast<int>(posTargetToFall.x);
    y = static_cast<int>(posTargetToFall.y);
    // The hole of the new cell rises into the cell this tile has left.
    Ref<Tile> hole = Global.tileArray(x, y);
    Global.tileArray(x, y + 1) = hole;
    hole->y += 1;
    hole->SetPosition({static_cast<float>(x), static_cast<float>(y + 1)});
    Global.tileArray(x, y) = RefTo(*this);
    board->CheckBoardForFallTargets();
    board->CheckBoardForSpawnTiles();
    if (y > 0 && Global.tileArray(x, y - 1)->isDestroyed) {
        posTargetToFall = {position().x, posTargetToFall.y - 1};
    } else {
        StopAnimationOfFallTile();
    }
}

void Tile::StopAnimationOfFallTile() {
    isReadyToFall = false;
    Global.tileArray(x, y) = RefTo(*this);
    board->TileCameToRest();
}

void Tile::AnimationOfSpawningTileAtTop() {
    if (!isReadyToSpawn) return;
    SetAlpha(alpha() + speedToChangeColor * frameTime());
    if (!(std::abs(alpha() - 1.0f) < deltaToCompleteMove) && !(alpha() > tileAlphaChanelMax)) return;

    SetAlpha(tileAlphaChanelMax);
    if (sr) sr->visible = true;
    if (imageTileButton) imageTileButton->touchable = true;
    isReadyToSpawn = false;
    Global.tileArray(x, y) = RefTo(*this);
    board->TileCameToRest();
}

}  // namespace lumora
