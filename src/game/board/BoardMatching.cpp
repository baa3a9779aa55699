// Match detection and the possible-move search: pure rules over figure numbers.
#include <array>

#include "game/board/BoardMatching.h"

#include "game/board/Board.h"
#include "game/state/Global.h"
#include "game/tile/Tile.h"

namespace lumora {

namespace {

int IdAt(int x, int y) { return Global.tileArray(x, y)->ID; }

// Matching cells from (x, y) on in direction (dx, dy), the start included.
int RunLength(int x, int y, int dx, int dy, int id) {
    int n = 0;
    while (Global.tileArray.Contains(x, y) && IdAt(x, y) == id) {
        ++n;
        x += dx;
        y += dy;
    }
    return n;
}

void MarkLine(int x, int y, int dx, int dy, int length) {
    for (int i = 0; i < length; ++i) {
        Tile& t = *Global.tileArray(x + i * dx, y + i * dy);
        t.isReadyToDestroy = true;
        t.countOfDestroyedTilesInLine = length;
    }
}

struct Offset {
    int dx;
    int dy;
};

// Two cells holding the anchor's figure and the swap that lines the three up.
struct Pattern {
    Offset equal1;
    Offset equal2;
    Offset move;      // the tile to move
    Offset swapWith;  // the tile it swaps with
};

// Every swap that can line up three, in six groups by where the anchor may
// stand: four across a line (the moved tile ends in the middle or at an end
// of it), two along it. Within a group only the first holding pattern counts.
struct PatternGroup {
    enum class Range { InnerColumnAbove, InnerColumnBelow, InnerRowRight, InnerRowLeft, FourRight, FourDown } range;
    std::array<Pattern, 3> patterns;
    int count;
};

constexpr std::array<PatternGroup, 6> kGroups{{
    {PatternGroup::Range::InnerColumnAbove,
     {{{{-1, 0}, {1, -1}, {1, -1}, {1, 0}}, {{-1, -1}, {1, -1}, {0, 0}, {0, -1}}, {{-1, -1}, {1, 0}, {-1, -1}, {-1, 0}}}},
     3},
    {PatternGroup::Range::InnerColumnBelow,
     {{{{-1, 0}, {1, 1}, {1, 1}, {1, 0}}, {{-1, 1}, {1, 1}, {0, 0}, {0, 1}}, {{-1, 1}, {1, 0}, {-1, 1}, {-1, 0}}}},
     3},
    {PatternGroup::Range::InnerRowRight,
     {{{{1, -1}, {0, 1}, {1, -1}, {0, -1}}, {{1, -1}, {1, 1}, {0, 0}, {1, 0}}, {{0, -1}, {1, 1}, {1, 1}, {0, 1}}}},
     3},
    {PatternGroup::Range::InnerRowLeft,
     {{{{-1, -1}, {0, 1}, {-1, -1}, {0, -1}}, {{-1, -1}, {-1, 1}, {0, 0}, {-1, 0}}, {{0, -1}, {-1, 1}, {-1, 1}, {0, 1}}}},
     3},
    {PatternGroup::Range::FourRight, {{{{2, 0}, {3, 0}, {0, 0}, {1, 0}}, {{1, 0}, {3, 0}, {3, 0}, {2, 0}}, {}}}, 2},
    {PatternGroup::Range::FourDown, {{{{0, -2}, {0, -3}, {0, 0}, {0, -1}}, {{0, -1}, {0, -3}, {0, -3}, {0, -2}}, {}}}, 2},
}};
// The groups before this index are the swaps across a line.
constexpr std::size_t kAcrossLineGroups = 4;

bool InRange(PatternGroup::Range range, int x, int y, int sizeX, int sizeY) {
    using R = PatternGroup::Range;
    switch (range) {
        case R::InnerColumnAbove: return x >= 1 && x <= sizeX - 2 && y >= 1;
        case R::InnerColumnBelow: return x >= 1 && x <= sizeX - 2 && y <= sizeY - 2;
        case R::InnerRowRight: return y >= 1 && y <= sizeY - 2 && x <= sizeX - 2;
        case R::InnerRowLeft: return y >= 1 && y <= sizeY - 2 && x >= 1;
        case R::FourRight: return x <= sizeX - 4;
        case R::FourDown: return y >= 3;
    }
    return false;
}

bool Holds(const Pattern& p, int x, int y) {
    const int id = IdAt(x, y);
    return IdAt(x + p.equal1.dx, y + p.equal1.dy) == id && IdAt(x + p.equal2.dx, y + p.equal2.dy) == id;
}

}  // namespace

bool Board::CheckMatch() {
    bool result = false;
    for (int y = 0; y < sizeY; ++y) {
        for (int x = 0; x < sizeX; ++x) {
            const Tile& t = *Global.tileArray(x, y);
            if (t.isReadyToDestroy) continue;
            const int id = t.ID;
            const int left = x > 0 ? RunLength(x - 1, y, -1, 0, id) : 0;
            const int right = RunLength(x, y, 1, 0, id);
            const int up = RunLength(x, y, 0, 1, id);
            const int below = y > 0 ? RunLength(x, y - 1, 0, -1, id) : 0;
            if (left + right >= 3) {
                MarkLine(x - left, y, 1, 0, left + right);
                result = true;
            }
            if (up + below >= 3) {
                MarkLine(x, y - below, 0, 1, up + below);
                result = true;
            }
        }
    }
    return result;
}

bool Board::CheckBoardForPossibleMove() {
    bool result = false;
    for (int y = 0; y < sizeY; ++y) {
        for (int x = 0; x < sizeX; ++x) {
            for (const PatternGroup& group : kGroups) {
                if (!InRange(group.range, x, y, sizeX, sizeY)) continue;
                for (int i = 0; i < group.count; ++i) {
                    const Pattern& p = group.patterns[static_cast<std::size_t>(i)];
                    if (!Holds(p, x, y)) continue;
                    Global.tileForPossibleMove1 = Global.tileArray(x + p.move.dx, y + p.move.dy);
                    Global.tileForPossibleMove2 = Global.tileArray(x + p.swapWith.dx, y + p.swapWith.dy);
                    result = true;
                    break;
                }
            }
        }
    }
    return result;
}

// The first-move guarantee of a new board: somewhere a swap across a line
// makes three (the moved tile ends in the middle or at an end of it). The
// four-in-a-row swaps along a line do not count here.
bool HasNeighbourPatternMove(int sizeX, int sizeY) {
    for (int y = 0; y < sizeY; ++y) {
        for (int x = 0; x < sizeX; ++x) {
            for (std::size_t g = 0; g < kAcrossLineGroups; ++g) {
                const PatternGroup& group = kGroups[g];
                if (!InRange(group.range, x, y, sizeX, sizeY)) continue;
                for (int i = 0; i < group.count; ++i) {
                    if (Holds(group.patterns[static_cast<std::size_t>(i)], x, y)) return true;
                }
            }
        }
    }
    return false;
}

}  // namespace lumora
