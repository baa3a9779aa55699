#pragma once

namespace lumora {

// True when a swap of two neighbours across a line's direction makes a line
// of three on Global.tileArray; a swap along the line does not count here.
bool HasNeighbourPatternMove(int sizeX, int sizeY);

}  // namespace lumora
