#pragma once

namespace lumora {

// The rules' matching beside Board's own (Board::CheckMatch and
// Board::CheckBoardForPossibleMove, in BoardMatching.cpp): true when a swap
// of two neighbours across a line's direction makes a line of three on
// Global.tileArray; a swap along the line does not count here.
bool HasNeighbourPatternMove(int sizeX, int sizeY);

}  // namespace lumora
