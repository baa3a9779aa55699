/*
 * Renders three white shapes by asking a coverage function for the alpha of each pixel. Shape owns
 * the loop and the packing, so a new shape needs just another function with the same signature.
 */
#include "pictures/Shapes.h"

#include <algorithm>
#include <cmath>

namespace lumora::assets {

namespace {

// The rounded square's corner radius, as a fraction of its side.
constexpr float kCornerFraction = 0.22f;

float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

// Measures from an inner square whose corners are the centres of the corner arcs. The added half
// pixel centres the one-pixel soft edge on the outline.
float RoundedSquareCoverage(float x, float y, float size) {
    const float radius = size * kCornerFraction;
    const float half = size / 2;
    const float dx = std::max(std::abs(x - half) - (half - radius), 0.0f);
    const float dy = std::max(std::abs(y - half) - (half - radius), 0.0f);
    return Clamp01(radius - std::sqrt(dx * dx + dy * dy) + 0.5f);
}

float DiscCoverage(float x, float y, float size) {
    const float half = size / 2;
    return Clamp01(half - std::hypot(x - half, y - half) + 0.5f);
}

// Squaring makes the fade steep near the middle and flat at the rim: halfway out the alpha is
// 0.25.
float SoftDotCoverage(float x, float y, float size) {
    const float d = Clamp01(std::hypot(x - size / 2, y - size / 2) / (size / 2));
    return (1 - d) * (1 - d);
}

std::vector<std::uint32_t> Shape(float (*coverage)(float, float, float)) {
    std::vector<std::uint32_t> pixels;
    pixels.reserve(kShapeSize * kShapeSize);
    for (int y = 0; y < kShapeSize; ++y) {
        for (int x = 0; x < kShapeSize; ++x) {
            // Samples at pixel centres, in rows. Coverage must stay within 0..1, or the rounded
            // alpha no longer fits its eight bits.
            const float alpha = coverage(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f, kShapeSize);
            pixels.push_back((static_cast<std::uint32_t>(std::lround(alpha * 255)) << 24) | 0x00FFFFFFu);
        }
    }
    return pixels;
}

}  // namespace

std::vector<std::uint32_t> RoundedSquareShape() { return Shape(RoundedSquareCoverage); }
std::vector<std::uint32_t> DiscShape() { return Shape(DiscCoverage); }
std::vector<std::uint32_t> SoftDotShape() { return Shape(SoftDotCoverage); }

}  // namespace lumora::assets
