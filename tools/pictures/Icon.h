#pragma once

#include <vector>

#include "common/Image.h"
#include "palette/FigurePalette.h"

namespace lumora::assets {

// The 512x512 app icon: a corner of the board on a dark rounded square,
// its middle row three glowing stars about to burst, in the game's colours.
Image MakeIcon(const std::vector<FigureColor>& palette);

}  // namespace lumora::assets
