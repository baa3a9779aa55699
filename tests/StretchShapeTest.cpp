// A kept stretch is cut into opaque pieces, copied, and blended ones: every
// pixel with alpha lies in exactly one piece, the opaque pieces hold full
// alpha only, and what has no alpha is left out.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "backends/sdl/StretchShape.h"

namespace lumora {
namespace {

using Alpha = std::function<std::uint32_t(int x, int y)>;

struct Picture {
    std::string name;
    int width, height;
    Alpha alpha;
};

// A figure as the game draws them: a full-alpha body with a soft rim, on a clear square.
std::uint32_t Diamond(int x, int y, int size) {
    const float half = static_cast<float>(size) / 2;
    const float d = std::abs(static_cast<float>(x) + 0.5f - half) + std::abs(static_cast<float>(y) + 0.5f - half);
    const float edge = static_cast<float>(size) * 0.4f;
    if (d < edge - 2) return 255;
    if (d < edge) return 128;
    return 0;
}

long Area(const SDL_Rect& r) { return static_cast<long>(r.w) * r.h; }

TEST(StretchShape, CoversEveryPixelWithAlphaOnceAndCopiesOnlyFullAlpha) {
    const std::vector<Picture> pictures{
        {"diamond", 57, 57, [](int x, int y) { return Diamond(x, y, 57); }},
        {"clear", 20, 12, [](int, int) { return 0u; }},
        {"opaque", 30, 30, [](int, int) { return 255u; }},
        {"translucent plate", 40, 40, [](int x, int y) { return x > 1 && y > 1 && x < 38 && y < 38 ? 140u : 0u; }},
        {"opaque with a soft hole", 48, 32,
         [](int x, int y) { return x >= 20 && x < 28 && y >= 10 && y < 20 ? 60u : 255u; }},
        {"two bodies in one row", 60, 20, [](int x, int) { return x < 20 || x >= 40 ? 255u : 0u; }},
        {"one pixel", 1, 1, [](int, int) { return 255u; }},
    };
    for (const Picture& picture : pictures) {
        SCOPED_TRACE(picture.name);
        // Padded rows, as a surface's pitch may be.
        const int pitchWords = picture.width + 3;
        std::vector<std::uint32_t> pixels(static_cast<std::size_t>(pitchWords * picture.height), 0xFFFFFFFFu);
        for (int y = 0; y < picture.height; ++y) {
            for (int x = 0; x < picture.width; ++x) {
                pixels[static_cast<std::size_t>(y * pitchWords + x)] = picture.alpha(x, y) << 24 | 0x8090A0u;
            }
        }
        const StretchShape shape = StretchShape::Of(pixels.data(), picture.width, picture.height, pitchWords * 4);
        std::vector<int> times(static_cast<std::size_t>(picture.width * picture.height), 0);
        const auto mark = [&](const SDL_Rect& r, bool opaque) {
            ASSERT_TRUE(r.w > 0 && r.h > 0 && r.x >= 0 && r.y >= 0 && r.x + r.w <= picture.width &&
                        r.y + r.h <= picture.height);
            for (int y = r.y; y < r.y + r.h; ++y) {
                for (int x = r.x; x < r.x + r.w; ++x) {
                    ++times[static_cast<std::size_t>(y * picture.width + x)];
                    if (opaque) {
                        ASSERT_EQ(picture.alpha(x, y), 255u) << "at " << x << "," << y;
                    }
                }
            }
        };
        long copied = 0;
        long full = 0;
        long inked = 0;
        for (const SDL_Rect& r : shape.opaque) {
            mark(r, true);
            copied += Area(r);
        }
        for (const SDL_Rect& r : shape.blended) mark(r, false);
        for (int y = 0; y < picture.height; ++y) {
            for (int x = 0; x < picture.width; ++x) {
                const int n = times[static_cast<std::size_t>(y * picture.width + x)];
                ASSERT_LE(n, 1) << "pieces overlap at " << x << "," << y;
                if (picture.alpha(x, y) != 0) {
                    ASSERT_EQ(n, 1) << "left out at " << x << "," << y;
                }
                full += picture.alpha(x, y) == 255;
                inked += picture.alpha(x, y) != 0;
            }
        }
        if (inked == 0) {
            EXPECT_TRUE(shape.opaque.empty() && shape.blended.empty()) << "a clear picture is left out";
        }
        // Where it is worth the calls, at least one body of full alpha in
        // each row is copied, not blended.
        if (full >= 400) {
            EXPECT_GE(copied * 2, full);
        }
    }
}

}  // namespace
}  // namespace lumora
