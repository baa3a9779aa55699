#pragma once

#include <vector>

#include "common/Image.h"
#include "palette/FigurePalette.h"

namespace lumora::assets {

// The plate under every board cell: 256x256, white at low alpha with a
// slightly brighter 2-pixel rim, so the board shows through it.
Image MakeCell();
// A 128x128 opaque rounded rectangle for panels and buttons, drawn tinted.
// Its middle is flat and its rim stays within the 28-pixel corners, so it
// stretches as a nine-slice without smearing.
Image MakePanel();
// A 64x64 soft round glow for particles, white, fading to nothing at its edge.
Image MakeGlowDot();
// The 128x128 heart of the lives display, in the first figure colour (red).
Image MakeLivesHeart(const std::vector<FigureColor>& palette);

}  // namespace lumora::assets
