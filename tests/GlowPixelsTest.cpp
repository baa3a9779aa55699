// The software glow's blur in lanes gives what SDL's additive copies give:
// every tap scaled and cut to whole levels, the sum saturated, then weighed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "backends/sdl/GlowPixels.h"

namespace lumora {
namespace {

constexpr int kWidth = 13;
constexpr int kHeight = 9;
constexpr int kPad = 2;  // the taps' reach
constexpr Uint32 kUntouched = 0xDEADBEEFu;

constexpr SDL_Point kCross[5] = {{0, 0}, {1, 0}, {-1, 0}, {0, 1}, {0, -1}};
constexpr SDL_Point kDiagonals[5] = {{0, 0}, {2, 2}, {-2, 2}, {2, -2}, {-2, -2}};

// Varied levels, with white pixels that saturate any sum of theirs.
Uint32 Level(int x, int y) {
    if ((x + 2 * y) % 5 == 0) return 0xFFFFFFFFu;
    Uint32 p = 0xFF000000u;
    for (const int shift : {16, 8, 0}) p |= static_cast<Uint32>((x * 73 + y * 151 + shift * 37) % 256) << shift;
    return p;
}

// The blur as SDL's copies make it: a tap off the small target adds nothing.
Uint32 Expected(int x, int y, const SDL_Point (&taps)[5], std::uint32_t strength, std::uint32_t weight) {
    Uint32 out = 0;
    for (const int shift : {16, 8, 0}) {
        std::uint32_t sum = 0;
        for (const SDL_Point& tap : taps) {
            const int sx = x - tap.x;
            const int sy = y - tap.y;
            if (sx < 0 || sy < 0 || sx >= kWidth || sy >= kHeight) continue;
            sum += ((Level(sx, sy) >> shift) & 0xFFu) * strength / 255;
        }
        out |= ((std::min(sum, 255u) * weight + 128) >> 8) << shift;
    }
    return out;
}

TEST(GlowPixels, TheBlurInLanesIsTheBlurOfSdlsCopies) {
    struct Case {
        std::string what;
        SDL_Rect within;
    };
    const std::vector<Case> regions{{"the whole target", {0, 0, kWidth, kHeight}},
                                    {"a corner", {0, 0, 3, 2}},
                                    {"the middle", {4, 3, 6, 4}},
                                    {"the last pixel", {kWidth - 1, kHeight - 1, 1, 1}}};
    struct Pass {
        std::string what;
        const SDL_Point (&taps)[5];
        std::uint32_t strength;
        std::uint32_t weight;
    };
    const std::vector<Pass> passes{{"the cross", kCross, 69, 256},
                                   {"the diagonals, weighed", kDiagonals, 69, 204},
                                   {"the strongest", kDiagonals, 255, 256},
                                   {"dark", kCross, 3, 1}};
    // The source reaches past the target by the taps' reach, black there.
    const SDL_Rect padded{-kPad, -kPad, kWidth + 2 * kPad, kHeight + 2 * kPad};
    std::vector<Uint32> source(static_cast<std::size_t>(padded.w) * padded.h, 0);
    const PixelView from{source.data(), padded, padded.w};
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) from.at(x, y) = Level(x, y);
    }
    for (const Case& region : regions) {
        for (const Pass& pass : passes) {
            SCOPED_TRACE(region.what + ", " + pass.what);
            std::vector<Uint32> blurred(static_cast<std::size_t>(kWidth) * kHeight, kUntouched);
            const PixelView into{blurred.data(), {0, 0, kWidth, kHeight}, kWidth};
            BlurPass(from, into, region.within, pass.taps, pass.strength, pass.weight);
            const SDL_Rect& r = region.within;
            for (int y = 0; y < kHeight; ++y) {
                for (int x = 0; x < kWidth; ++x) {
                    const bool inside = x >= r.x && y >= r.y && x < r.x + r.w && y < r.y + r.h;
                    const Uint32 expected = inside ? Expected(x, y, pass.taps, pass.strength, pass.weight) : kUntouched;
                    ASSERT_EQ(into.at(x, y), expected) << "at " << x << ", " << y;
                }
            }
        }
    }
}

}  // namespace
}  // namespace lumora
