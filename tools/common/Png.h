#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/Image.h"

namespace lumora::assets {

// An 8-bit RGBA PNG of the picture. The same picture always gives the same
// bytes: the build compares them, and the game ships them.
std::vector<std::uint8_t> EncodePng(const Image& image);

}  // namespace lumora::assets
