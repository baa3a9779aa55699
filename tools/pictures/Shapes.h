#pragma once

#include <cstdint>
#include <vector>

namespace lumora::assets {

// The plain shapes the game draws where no picture is given, white with
// their coverage as alpha (anti-aliased edges), as straight-alpha ARGB words
// of a kShapeSize square.
constexpr int kShapeSize = 128;
std::vector<std::uint32_t> RoundedSquareShape();
std::vector<std::uint32_t> DiscShape();
// The particle and glow dot's stand-in: fading from the middle out.
std::vector<std::uint32_t> SoftDotShape();

}  // namespace lumora::assets
