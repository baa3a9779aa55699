// The board's side of the cascade: bursts, the clearing wait, fall targets,
// the top-row refill, the full-board test and the one decision that ends it.
#include "game/board/Board.h"
#include "game/state/Global.h"
#include "game/tile/Tile.h"
#include "engine/Engine.h"
#include "engine/Log.h"

namespace lumora {

namespace {
// The board's warning when the refilled board offers no move.
constexpr const char* kOutOfMovesWarning = "Закінчились ходи, потрібно перезібрати дошку";
}  // namespace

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
    const int generation = boardGeneration_;
    co_await Wait(kClearingWait);
    if (generation != boardGeneration_) co_return;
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
        decisionDue_ = true;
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

// Tiles end their falls and fades one by one, several in one frame; only
// the last of them finds the board at rest, so the decision is taken once,
// for the whole board, and play stays locked until then.
void Board::TileCameToRest() {
    if (decisionDue_ && IsAtRest()) DecideCascadeEnd();
}

bool Board::IsAtRest() const {
    if (!CheckBoardIsFull()) return false;
    for (int y = 0; y < sizeY; ++y) {
        for (int x = 0; x < sizeX; ++x) {
            const Tile& t = *Global.tileArray(x, y);
            if (t.isReadyToDestroy || t.isReadyToFall || t.isReadyToSpawn) return false;
        }
    }
    return true;
}

void Board::DecideCascadeEnd() {
    decisionDue_ = false;
    boardAtRest.Emit();
    Global.WriteScore(engine().prefs());
    if (CheckMatch()) {
        StartRoutine(CheckingBoardAfterDelay());
    } else if (CheckBoardForPossibleMove()) {
        Global.gamePlayIsFree = true;
        RestartHintTimer();
    } else {
        engine().log().Warning(kOutOfMovesWarning);
        outOfMoves.Emit();
    }
}

TimedRoutine Board::CheckingBoardAfterDelay() {
    const int generation = boardGeneration_;
    co_await Wait(kChainDelay);
    if (generation == boardGeneration_) CheckBoardToDestroyTiles();
}

void Board::ForgetCascade() {
    decisionDue_ = false;
    ++boardGeneration_;
}

}  // namespace lumora
