#pragma once

#include <span>
#include <string_view>

#include "pictures/Sdf.h"

namespace lumora::assets {

// One tile figure: a silhouette as a signed distance over the picture's
// plane, which runs from -1 to 1 on both axes (y up). Every silhouette
// stays within about 0.8 of the centre, leaving a tenth of the picture free
// on each side for the tile's pulse and the burst's glow.
struct Figure {
    const char* name;
    float (*distance)(Point p);
};

// The ten figures, in the order of the game's figure numbers. The first
// ones are the most different from one another, because the easy modes
// use only the first few.
std::span<const Figure> Figures();
// The figure of that name; asserts that it exists.
const Figure& FigureNamed(std::string_view name);

}  // namespace lumora::assets
