#pragma once

#include <string>
#include <vector>

#include "common/Color.h"

namespace lumora::assets {

// One figure colour at the game's three intensities. The three share a hue
// and lose saturation and brightness from saturated to dim.
struct FigureColor {
    const char* name;
    Color saturated;
    Color medium;
    Color dim;
};

// The figure colours, in the order of the figure numbers. The hues are
// spread so that the first four, used together by the easiest mode, are
// the furthest apart, and each tuned to glow on the board's dark navy.
std::vector<FigureColor> FigurePalette();

// palette.txt: one line per colour, "SATURATED MEDIUM DIM" as #rrggbb.
std::string PaletteText(const std::vector<FigureColor>& palette);

}  // namespace lumora::assets
