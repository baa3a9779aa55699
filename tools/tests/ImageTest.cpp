#include <gtest/gtest.h>

#include "common/Image.h"

namespace lumora::assets {
namespace {

// The icon shrinks from 512 to sizes that do not divide it (48, 64, 128,
// 256): every pixel must still be a true average of the area it covers.
TEST(ImageResized, AnEvenColourStaysThatColourAtEverySize) {
    Image image(512, 512);
    for (int y = 0; y < 512; ++y) {
        for (int x = 0; x < 512; ++x) image.Set(x, y, {0.2f, 0.6f, 0.9f, 1});
    }
    for (const int size : {48, 64, 128, 256, 7}) {
        const Image small = image.Resized(size, size);
        ASSERT_EQ(small.width(), size);
        for (const auto& [x, y] : {std::pair{0, 0}, {size - 1, size - 1}, {size / 2, size / 3}}) {
            EXPECT_NEAR(small.At(x, y).g, 0.6f, 1e-4f) << size;
            EXPECT_NEAR(small.At(x, y).a, 1.0f, 1e-4f) << size;
        }
    }
}

TEST(ImageResized, SoftEdgesKeepTheirColourAndAverageTheirCover) {
    Image image(3, 1);
    image.Set(0, 0, {1, 0, 0, 1});
    image.Set(1, 0, {1, 0, 0, 0.5f});
    // Pixel 2 stays empty.
    const Image small = image.Resized(2, 1);
    // The first output pixel covers pixel 0 and half of pixel 1.
    EXPECT_NEAR(small.At(0, 0).a, (1 + 0.25f) / 1.5f, 1e-5f);
    EXPECT_NEAR(small.At(1, 0).a, 0.25f / 1.5f, 1e-5f);
    const auto bytes = small.ToRgba8();
    EXPECT_EQ(bytes[0], 255);  // still pure red once unpremultiplied
    EXPECT_EQ(bytes[1], 0);
    EXPECT_EQ(bytes[4], 255);
}

}  // namespace
}  // namespace lumora::assets
