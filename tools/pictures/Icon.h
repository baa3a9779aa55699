#pragma once

#include <vector>

#include "common/Image.h"
#include "palette/FigurePalette.h"

namespace lumora::assets {

// The 512x512 app icon: a corner of the board on a dark rounded square,
// its middle row three glowing stars about to burst, in the game's colours.
Image MakeIcon(const std::vector<FigureColor>& palette);

// The icon for launchers that cut their own shape out of it (a web app's
// "maskable" icon, a phone's home screen): the same icon, smaller, on the
// icon's dark blue to the edges, so that every mask's safe circle (80 % of
// the width across) holds the whole board. Opaque throughout.
Image MakeFullBleedIcon(const Image& icon);

}  // namespace lumora::assets
