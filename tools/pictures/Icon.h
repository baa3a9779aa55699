#pragma once

#include "common/Image.h"

namespace lumora::assets {

// The 512x512 app icon: a corner of the board on a dark rounded square,
// its middle row three glowing stars about to burst.
Image MakeIcon();

}  // namespace lumora::assets
