// The board's side of the cascade: bursts, the clearing wait, fall targets,
// the top-row refill and the full-board test.
#include "game/board/Board.h"
#include "game/state/Global.h"
#include "game/tile/Tile.h"
#include "platform/Engine.h"

namespace lumora {

void Board::CheckBoardToDestroyTiles() {
    for (int y = 0; y < sizeY; ++y) {
        for (int x = 0; x < sizeX; ++x) {
            Tile& t = *Global.tileArray(x, y);
            if (t.isReadyToDestroy) t.StartRoutine(t.DestroyingTileCorutine());
        }
    }
    StartRoutine(WaitForDestroyingTiles());
}

// Longer than a burst, so every marked tile is a hole when it ends.
TimedRoutine Board::WaitForDestroyingTiles() {
    co_await Wait(kClearingWait);
    CheckBoardForFallTargets();
    CheckBoardForSpawnTiles();
}

void Board::CheckBoardForFallTargets() {
    for (int y = 1; y < sizeY; ++y) {
        for (int x = 0; x < sizeX; ++x) CheckTileOnBoardForFallTarget(x, y);
    }
}

void Board::CheckTileOnBoardForFallTarget(int x, int y) {
    Tile& t = *Global.tileArray(x, y);
    const Tile& below = *Global.tileArray(x, y - 1);
    if (t.isDestroyed || !below.isDestroyed || t.isReadyToFall) return;
    t.posTargetToFall = {static_cast<float>(x), static_cast<float>(y - 1)};
    t.isReadyToFall = true;
}

void Board::CheckBoardForSpawnTiles() {
    const int top = sizeY - 1;
    for (int x = 0; x < sizeX; ++x) {
        Tile& t = *Global.tileArray(x, top);
        if (!t.isDestroyed) continue;
        // No re-roll rules: a refill may form lines, which is what makes chains.
        t.ID = engine().random().Range(figuresOfStandingBoard);
        t.x = x;
        t.y = top;
        t.SpawnTile(x, top);
    }
}

bool Board::CheckBoardIsFull() const {
    for (int y = 0; y < sizeY; ++y) {
        for (int x = 0; x < sizeX; ++x) {
            if (Global.tileArray(x, y)->isDestroyed) return false;
        }
    }
    return true;
}

}  // namespace lumora
