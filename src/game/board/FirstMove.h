#pragma once

namespace lumora {

// True when one of the twelve neighbour patterns holds on Global.tileArray:
// a swap of two neighbours across the line's direction makes a line of three.
bool HasNeighbourPatternMove(int sizeX, int sizeY);

}  // namespace lumora
