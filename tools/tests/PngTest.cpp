/*
 * Encodes a synthetic picture and reads the bytes back with a small decoder of its own. The test
 * walks the chunks to verify their checksums, then DecodeRgba inflates the pixel data and reverses
 * the row filters, and the result must equal the image's own 8-bit conversion.
 */
#include <gtest/gtest.h>
#include <zlib.h>

#include "common/Png.h"

namespace lumora::assets {
namespace {

std::uint32_t BigEndian(const std::vector<std::uint8_t>& bytes, std::size_t at) {
    return static_cast<std::uint32_t>(bytes[at]) << 24 | static_cast<std::uint32_t>(bytes[at + 1]) << 16 |
           static_cast<std::uint32_t>(bytes[at + 2]) << 8 | bytes[at + 3];
}

// Picks the neighbour closest to a + b - c, with ties going to left, then up, then upper left, as
// PNG requires. For 10, 20 and 15 the estimate is 15, so c wins.
int Paeth(int a, int b, int c) {
    const int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    return pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
}

// Decodes the encoder's output the way a viewer would: inflate IDAT and
// undo each row's filter. Written independently of the encoder.
std::vector<std::uint8_t> DecodeRgba(const std::vector<std::uint8_t>& png, int width, int height) {
    std::vector<std::uint8_t> packed;
    // Chunks start after the 8-byte signature, and each adds 12 bytes to its data: length, type
    // and checksum.
    for (std::size_t at = 8; at + 12 <= png.size();) {
        const std::uint32_t length = BigEndian(png, at);
        if (std::string(png.begin() + static_cast<long>(at) + 4, png.begin() + static_cast<long>(at) + 8) == "IDAT") {
            // One zlib stream may be split over several IDAT chunks, so they are joined before
            // inflating.
            packed.insert(packed.end(), png.begin() + static_cast<long>(at) + 8,
                          png.begin() + static_cast<long>(at + 8 + length));
        }
        at += 12 + length;
    }
    const std::size_t stride = static_cast<std::size_t>(width) * 4;
    // Each row is preceded by one byte naming its filter, hence stride + 1.
    std::vector<std::uint8_t> raw((stride + 1) * height);
    uLongf size = static_cast<uLongf>(raw.size());
    EXPECT_EQ(uncompress(raw.data(), &size, packed.data(), static_cast<uLong>(packed.size())), Z_OK);
    EXPECT_EQ(size, raw.size());
    std::vector<std::uint8_t> out(stride * height);
    for (int y = 0; y < height; ++y) {
        const std::uint8_t filter = raw[(stride + 1) * y];
        for (std::size_t i = 0; i < stride; ++i) {
            const int left = i >= 4 ? out[stride * y + i - 4] : 0;
            const int up = y > 0 ? out[stride * (y - 1) + i] : 0;
            const int upLeft = i >= 4 && y > 0 ? out[stride * (y - 1) + i - 4] : 0;
            const int predictions[] = {0, left, up, (left + up) / 2, Paeth(left, up, upLeft)};
            // Predictions use bytes already restored in out, so rows and bytes must go in order.
            // The cast wraps modulo 256, as the filters do: 250 + 10 gives 4.
            out[stride * y + i] = static_cast<std::uint8_t>(raw[(stride + 1) * y + 1 + i] + predictions[filter]);
        }
    }
    return out;
}

TEST(Png, EveryRowSurvivesItsFilterAndTheChunksCarryValidChecksums) {
    // Gradients, hard edges and noise give the encoder reason to choose
    // different row filters, and partial alpha exercises unpremultiplying.
    Image image(37, 23);
    std::uint32_t noise = 12345;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            noise = noise * 1664525u + 1013904223u;
            const float n = static_cast<float>(noise >> 24) / 255.0f;
            // Three bands: opaque rows, a horizontal alpha ramp from 0 to 1, then noisy alpha.
            const float alpha = y < 8 ? 1.0f : y < 16 ? static_cast<float>(x) / 36.0f : n;
            image.Set(x, y, {static_cast<float>(x) / 36.0f, x % 5 == 0 ? 1.0f : 0.2f, n, alpha});
        }
    }
    const std::vector<std::uint8_t> png = EncodePng(image);

    // The signature and the complete IHDR chunk take 33 bytes; width and height sit at offsets 16
    // and 20.
    ASSERT_GT(png.size(), 33u);
    EXPECT_EQ(BigEndian(png, 16), 37u);
    EXPECT_EQ(BigEndian(png, 20), 23u);
    for (std::size_t at = 8; at < png.size();) {
        const std::uint32_t length = BigEndian(png, at);
        // The checksum covers the type and the data but not the length field.
        const auto crc = crc32(0, png.data() + at + 4, length + 4);
        EXPECT_EQ(BigEndian(png, at + 8 + length), crc) << "chunk at byte " << at;
        at += 12 + length;
    }
    EXPECT_EQ(DecodeRgba(png, 37, 23), image.ToRgba8());
}

}  // namespace
}  // namespace lumora::assets
