// A marked tile's burst: crush sound, points, the growing label, particles
// and, 0.2 s later, a hole.
#include <algorithm>
#include <limits>
#include <string>

#include "game/board/Board.h"
#include "game/state/Global.h"
#include "game/tile/Tile.h"

namespace lumora {

int Tile::TileScore() const { return countOfDestroyedTilesInLine * Global.modeScoreMultiple; }

void Tile::DestroyingTile() { StartRoutine(DestroyingTileCorutine()); }

TimedRoutine Tile::DestroyingTileCorutine() {
    if (board) board->tileBursting.Emit();
    Global.gamePlayIsFree = false;
    if (sr) sr->visible = false;
    if (imageTileButton) imageTileButton->touchable = false;
    const int points = TileScore();
    if (text_scoreIcreasing) {
        text_scoreIcreasing->gameObject().SetShown(true);
        text_scoreIcreasing->text = std::to_string(points);
    }
    // A score read back from a store edited by hand can sit at the top of
    // int; it stays there instead of overflowing.
    Global.score = static_cast<int>(
        std::min<long long>(static_cast<long long>(Global.score) + points, std::numeric_limits<int>::max()));
    if (board) board->scoreChanged.Emit();
    // The label grows in four steps of ten over the burst.
    if (text_scoreIcreasing) text_scoreIcreasing->fontSize = 40;
    if (partSysDestroying) {
        partSysDestroying->startColor = color;
        partSysDestroying->Play();
    }
    for (const float size : {50.0f, 60.0f, 70.0f}) {
        co_await Wait(kBurstStep);
        if (text_scoreIcreasing) text_scoreIcreasing->fontSize = size;
    }
    co_await Wait(kBurstStep);
    if (text_scoreIcreasing) text_scoreIcreasing->gameObject().SetShown(false);
    isReadyToDestroy = false;
    isDestroyed = true;
}

}  // namespace lumora
