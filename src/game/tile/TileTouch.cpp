// The per-frame dispatch and the touch handler: the play state machine over Global.
#include "game/state/Global.h"
#include "game/tile/Tile.h"
#include "engine/Engine.h"

namespace lumora {

namespace {
bool AreNeighbours(const Tile& s, const Tile& t) {
    return ((s.x == t.x + 1 || s.x == t.x - 1) && s.y == t.y) || ((s.y == t.y + 1 || s.y == t.y - 1) && s.x == t.x);
}
}  // namespace

// The order is part of the rules: the deselect step raises a spawned tile's
// alpha before the spawn step looks at it.
void Tile::OnFrame() {
    if (Global.isPause) return;
    AnimationOfSelectedTile();
    AnimationOfDeselectTile();
    AnimationOfChangingFirstToSecondTile();
    AnimationOfBackChangingTiles();
    AnimationOfFallingTile();
    AnimationOfSpawningTileAtTop();
    AnimationForHinting();
}

double Tile::NextDueTime() const {
    if (Global.isPause) return kNeverDue;
    // Above 1 the return to opaque only adds time, unseen: it may be rested through.
    const bool animating = isSelectTile || isHintTile || alpha() < 1.0f || isReadyToFall || isReadyToSpawn ||
                           Global.isChangeFirstToSecondTile || Global.isChangeSecondToFirstTile;
    return animating ? engine().time() : kNeverDue;
}

void Tile::ButtonEnter_TouchTile() {
    if (!Global.gamePlayIsFree || Global.isPause) return;

    Global.isHintTimer = false;
    Global.hintTimer = 0;
    if (Global.tileForPossibleMove1) Global.tileForPossibleMove1->isHintTile = false;
    if (Global.tileForPossibleMove2) Global.tileForPossibleMove2->isHintTile = false;

    if (!Global.selectedTile1 && !Global.selectedTile2) {
        Global.selectedTile1 = RefTo(*this);
        isSelectTile = true;
        return;
    }
    Tile* s = Global.selectedTile1.get();
    if (s && AreNeighbours(*s, *this)) {
        Global.selectedTile2 = RefTo(*this);
        s->isSelectTile = false;
        if (Global.isChangeFirstToSecondTile) return;
        Global.isChangeFirstToSecondTile = true;
        Global.targetPosTile1 = s->position();
        Global.targetPosTile2 = position();
        // The hint timer stays stopped; the swap's outcome restarts it.
        Global.gamePlayIsFree = false;
        return;
    }
    if (!s || Global.selectedTile2) return;
    if (s == this && isSelectTile) {
        Global.selectedTile1 = nullptr;
        isSelectTile = false;
        Global.isHintTimer = true;
    } else if (s != this) {
        s->isSelectTile = false;
        Global.selectedTile1 = RefTo(*this);
        isSelectTile = true;
    }
}

}  // namespace lumora
