/*
 * Encodes a picture as a PNG held in memory. The pixels become straight-alpha bytes, each row is
 * filtered to make it easier to compress, zlib packs all the rows as one stream, and PutChunk
 * wraps the result between the header and end chunks. Nothing but the picture feeds the bytes: no
 * time stamp or other metadata is written.
 */
#include "common/Png.h"

#include <zlib.h>

#include <array>
#include <cstdlib>
#include <stdexcept>

namespace lumora::assets {

namespace {
constexpr int kBytesPerPixel = 4;
constexpr int kFilterCount = 5;
constexpr std::array<std::uint8_t, 8> kSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

// Highest byte first, as PNG requires: 258 is written as 0, 0, 1, 2.
void PutBigEndian(std::vector<std::uint8_t>& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(value >> shift));
}

// The length counts the data alone, while the checksum covers the type letters as well, so typeAt
// marks where it starts. The array of 5 is four letters and the literal's closing zero, which is
// not written.
void PutChunk(std::vector<std::uint8_t>& out, const char (&type)[5], const std::vector<std::uint8_t>& data) {
    PutBigEndian(out, static_cast<std::uint32_t>(data.size()));
    const std::size_t typeAt = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    const auto crc = crc32(0, out.data() + typeAt, static_cast<uInt>(data.size() + 4));
    PutBigEndian(out, static_cast<std::uint32_t>(crc));
}

// Picks the neighbour nearest to left + up - upLeft. For 10, 20 and 12 the estimate is 18, at
// distances 8, 2 and 6, so up wins. Ties must go to left, then up, since a decoder repeats the
// same choice.
int Paeth(int left, int up, int upLeft) {
    const int estimate = left + up - upLeft;
    const int toLeft = std::abs(estimate - left);
    const int toUp = std::abs(estimate - up);
    const int toUpLeft = std::abs(estimate - upLeft);
    if (toLeft <= toUp && toLeft <= toUpLeft) return left;
    return toUp <= toUpLeft ? up : upLeft;
}

// A row filter by its PNG number applied to one scanline; `previous` is
// the row above (all zero for the first).
std::vector<std::uint8_t> FilterRow(int filter, const std::uint8_t* row, const std::uint8_t* previous,
                                    std::size_t length) {
    std::vector<std::uint8_t> out(length);
    for (std::size_t i = 0; i < length; ++i) {
        // The neighbour is four bytes back, the same channel of the pixel to the left, and counts
        // as zero at the row's start. Predictions use the unfiltered bytes, which a decoder has
        // already restored by then.
        const int left = i >= kBytesPerPixel ? row[i - kBytesPerPixel] : 0;
        const int up = previous[i];
        const int upLeft = i >= kBytesPerPixel ? previous[i - kBytesPerPixel] : 0;
        int predicted = 0;
        switch (filter) {
            case 1: predicted = left; break;
            case 2: predicted = up; break;
            case 3: predicted = (left + up) / 2; break;
            case 4: predicted = Paeth(left, up, upLeft); break;
            default: break;
        }
        // The difference wraps modulo 256 and the decoder's addition wraps back: 3 - 5 is stored
        // as 254.
        out[i] = static_cast<std::uint8_t>(row[i] - predicted);
    }
    return out;
}

// The usual heuristic: the filter whose output, read as signed bytes, sums
// smallest tends to compress best.
long Cost(const std::vector<std::uint8_t>& filtered) {
    long sum = 0;
    // Bytes from 128 up stand for negative differences, so 254 costs 2, the same as a byte of 2.
    for (std::uint8_t byte : filtered) sum += byte < 128 ? byte : 256 - byte;
    return sum;
}

std::vector<std::uint8_t> FilteredScanlines(const std::vector<std::uint8_t>& rgba, int width, int height) {
    const std::size_t stride = static_cast<std::size_t>(width) * kBytesPerPixel;
    const std::vector<std::uint8_t> zeros(stride, 0);
    std::vector<std::uint8_t> out;
    out.reserve((stride + 1) * height);
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* row = rgba.data() + stride * y;
        const std::uint8_t* previous = y == 0 ? zeros.data() : row - stride;
        int best = 0;
        std::vector<std::uint8_t> bestBytes = FilterRow(0, row, previous, stride);
        for (int filter = 1; filter < kFilterCount; ++filter) {
            std::vector<std::uint8_t> bytes = FilterRow(filter, row, previous, stride);
            // Only a strictly lower cost replaces the best so far, so a tie keeps the lower filter
            // number and the choice is repeatable.
            if (Cost(bytes) < Cost(bestBytes)) best = filter, bestBytes = std::move(bytes);
        }
        // Each row is preceded by its filter number, which is why the reserve counts stride + 1
        // bytes a row.
        out.push_back(static_cast<std::uint8_t>(best));
        out.insert(out.end(), bestBytes.begin(), bestBytes.end());
    }
    return out;
}

std::vector<std::uint8_t> Deflate(const std::vector<std::uint8_t>& raw) {
    // size goes in as the worst-case room and comes back from compress2 as the length really used,
    // to which the buffer is then cut.
    uLongf size = compressBound(static_cast<uLong>(raw.size()));
    std::vector<std::uint8_t> packed(size);
    if (compress2(packed.data(), &size, raw.data(), static_cast<uLong>(raw.size()), Z_BEST_COMPRESSION) != Z_OK) {
        throw std::runtime_error("zlib could not compress the picture");
    }
    packed.resize(size);
    return packed;
}
}  // namespace

std::vector<std::uint8_t> EncodePng(const Image& image) {
    std::vector<std::uint8_t> header;
    PutBigEndian(header, static_cast<std::uint32_t>(image.width()));
    PutBigEndian(header, static_cast<std::uint32_t>(image.height()));
    // 8 bits per channel, colour type 6 (RGBA), deflate, adaptive filters, no interlace.
    header.insert(header.end(), {8, 6, 0, 0, 0});

    // The order is fixed by the format: signature, header, picture data, end. All the data goes
    // into a single IDAT chunk.
    std::vector<std::uint8_t> out(kSignature.begin(), kSignature.end());
    PutChunk(out, "IHDR", header);
    PutChunk(out, "IDAT", Deflate(FilteredScanlines(image.ToRgba8(), image.width(), image.height())));
    PutChunk(out, "IEND", {});
    return out;
}

}  // namespace lumora::assets
