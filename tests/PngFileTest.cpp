// The captures' PNG writer: what it writes decodes to the picture it was given.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include <SDL.h>
#include <SDL_image.h>

#include "TestWorld.h"
#include "engine/media/PngFile.h"
#include "backends/sdl/SdlHandle.h"

namespace lumora {
namespace {

// Writes a capture with WriteRgbPng, decodes it with SDL_image and compares it with the source
// rows, then checks that a path in a folder that does not exist fails with a message.
TEST(PngFile, WritesRowsThatDecodeToThePictureAcrossSeveralBlocks) {
    // 301 x 97 RGB rows with padding at their ends: over 65535 bytes, so more than one stored block.
    constexpr int kWidth = 301;
    constexpr int kHeight = 97;
    constexpr int kPitch = kWidth * 3 + 5;
    // The five spare bytes ending each row keep the value 0xEE. A writer that took rows as 903
    // bytes apart instead of 908 would pull them into the picture and fail from row 1 on.
    std::vector<std::uint8_t> rgb(static_cast<std::size_t>(kPitch) * kHeight, 0xEE);
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            std::uint8_t* p = &rgb[static_cast<std::size_t>(y) * kPitch + x * 3];
            // The casts wrap at 256, so the pixel at (300, 96) holds 44, 192, 76.
            p[0] = static_cast<std::uint8_t>(x);
            p[1] = static_cast<std::uint8_t>(y * 2);
            p[2] = static_cast<std::uint8_t>(x ^ y);
        }
    }
    testing::TempDir dir;
    const std::filesystem::path file = dir.path / "capture.png";
    std::string error;
    ASSERT_TRUE(WriteRgbPng(file, kWidth, kHeight, rgb.data(), kPitch, error)) << error;

    const SdlHandle<SDL_Surface> decoded(IMG_Load(file.c_str()));
    ASSERT_TRUE(decoded) << IMG_GetError();
    const SdlHandle<SDL_Surface> read(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGB24, 0));
    ASSERT_TRUE(read);
    ASSERT_EQ(read->w, kWidth);
    ASSERT_EQ(read->h, kHeight);
    for (int y = 0; y < kHeight; ++y) {
        const auto* row = static_cast<const std::uint8_t*>(read->pixels) + y * read->pitch;
        // Only the 903 pixel bytes are compared, as the surface has its own pitch and its row ends
        // are not picture data.
        ASSERT_TRUE(std::equal(row, row + kWidth * 3, &rgb[static_cast<std::size_t>(y) * kPitch])) << "row " << y;
    }
}

TEST(PngFile, SaysWhyAFileCannotBeWritten) {
    testing::TempDir dir;
    const std::uint8_t pixel[3] = {1, 2, 3};
    std::string error;
    EXPECT_FALSE(WriteRgbPng(dir.path / "no such folder" / "capture.png", 1, 1, pixel, 3, error));
    EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace lumora
