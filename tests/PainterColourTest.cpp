// A colour's channels reach SDL as bytes rounded half away from zero, as
// lround rounds them: a byte off changes every blend a tile's fade makes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "backends/sdl/SdlPainter.h"

namespace lumora {
namespace {

Uint8 Rounded(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }

TEST(PainterColour, EveryByteAndTheHalvesBetweenThemRoundAsLroundDoes) {
    for (int byte = 0; byte <= 255; ++byte) {
        const float half = (static_cast<float>(byte) + 0.5f) / 255;
        for (const float v : {static_cast<float>(byte) / 255, half, std::nextafter(half, 0.0f),
                              std::nextafter(half, 1.0f)}) {
            const SDL_Color c = SdlPainter::ToColor({v, v, v, v});
            EXPECT_EQ(c.r, Rounded(v)) << v;
            EXPECT_EQ(c.a, Rounded(v)) << v;
        }
    }
}

TEST(PainterColour, ValuesOutsideTheRangeAreClamped) {
    constexpr float kInf = std::numeric_limits<float>::infinity();
    const struct {
        float value;
        Uint8 byte;
    } cases[] = {{-0.0f, 0}, {-1, 0}, {-kInf, 0}, {1.5f, 255}, {kInf, 255},
                 {std::numeric_limits<float>::quiet_NaN(), 0}};
    for (const auto& c : cases) EXPECT_EQ(SdlPainter::ToColor({c.value, 0, 0, 1}).r, c.byte) << c.value;
}

}  // namespace
}  // namespace lumora
