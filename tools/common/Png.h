#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/Image.h"

namespace lumora::assets {

// An 8-bit RGBA PNG of the picture. The same picture always gives the same
// bytes: the build compares them, and the game ships them.
std::vector<std::uint8_t> EncodePng(const Image& image);

// Row filters by their PNG number, applied to one scanline; `previous` is
// the row above (all zero for the first). Shared with the tests, which
// undo them to check that the encoder's choice round-trips.
std::vector<std::uint8_t> FilterRow(int filter, const std::uint8_t* row, const std::uint8_t* previous, std::size_t length);

}  // namespace lumora::assets
