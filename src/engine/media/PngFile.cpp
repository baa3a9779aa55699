/*
 * Builds a whole PNG in memory, then writes it in one go. Each pixel row goes behind a filter
 * byte, the rows are wrapped in a zlib stream, and that stream sits in a chunk between the header
 * and end chunks. The helpers append to byte vectors, so the order of calls is the order of bytes
 * in the file.
 */
#include "engine/media/PngFile.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <string_view>
#include <vector>

namespace lumora {

namespace {

using Bytes = std::vector<std::uint8_t>;

// CRC-32 of the bytes from `from` to the end, one table lookup a byte; the table is built on the
// first call and kept.
std::uint32_t Crc32(const Bytes& bytes, std::size_t from) {
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    std::uint32_t crc = 0xFFFFFFFFu;
    for (std::size_t i = from; i < bytes.size(); ++i) crc = table[(crc ^ bytes[i]) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

void PutBigEndian(Bytes& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(value >> shift));
}

// The length counts the data alone while the checksum covers type and data, so `typeAt` is taken
// after the length is in.
void PutChunk(Bytes& out, std::string_view type, const Bytes& data) {
    PutBigEndian(out, static_cast<std::uint32_t>(data.size()));
    const std::size_t typeAt = out.size();
    out.insert(out.end(), type.begin(), type.end());
    out.insert(out.end(), data.begin(), data.end());
    PutBigEndian(out, Crc32(out, typeAt));
}

// A zlib stream of stored blocks.
Bytes Stored(const Bytes& raw) {
    // A stored block gives its length in 16 bits.
    constexpr std::size_t kLargestBlock = 65535;
    Bytes out{0x78, 0x01};
    std::size_t at = 0;
    // Runs at least once, so empty input still yields the final block a stream must have.
    do {
        const std::size_t length = std::min(kLargestBlock, raw.size() - at);
        // 1 marks the last block: 70000 bytes go as 65535 with 0, then 4465 with 1.
        out.push_back(at + length == raw.size() ? 1 : 0);
        const auto n = static_cast<std::uint16_t>(length);
        // The length and then its complement, low byte first, unlike PNG's own numbers.
        for (const std::uint16_t half : {n, static_cast<std::uint16_t>(~n)}) {
            out.push_back(static_cast<std::uint8_t>(half & 0xFF));
            out.push_back(static_cast<std::uint8_t>(half >> 8));
        }
        out.insert(out.end(), raw.begin() + static_cast<long>(at), raw.begin() + static_cast<long>(at + length));
        at += length;
    } while (at < raw.size());
    // Adler-32 of the raw bytes without block heads: the single byte 5 gives a = 6, b = 6.
    std::uint32_t a = 1;
    std::uint32_t b = 0;
    for (const std::uint8_t byte : raw) {
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    PutBigEndian(out, (b << 16) | a);
    return out;
}

}  // namespace

bool WriteRgbPng(const std::filesystem::path& file, int width, int height, const std::uint8_t* rgb, int pitch,
                 std::string& error) {
    Bytes rows;
    rows.reserve(static_cast<std::size_t>(height) * (1 + width * 3));
    for (int y = 0; y < height; ++y) {
        rows.push_back(0);  // no filter
        // Steps by `pitch` but copies width * 3 bytes, so padding at a row's end stays out.
        const std::uint8_t* row = rgb + static_cast<std::size_t>(y) * pitch;
        rows.insert(rows.end(), row, row + width * 3);
    }
    Bytes header;
    PutBigEndian(header, static_cast<std::uint32_t>(width));
    PutBigEndian(header, static_cast<std::uint32_t>(height));
    header.insert(header.end(), {8, 2, 0, 0, 0});  // 8 bits, RGB, deflate, no filter, no interlace
    Bytes png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    PutChunk(png, "IHDR", header);
    PutChunk(png, "IDAT", Stored(rows));
    PutChunk(png, "IEND", {});

    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    // Closing flushes what is still buffered, so a late write failure shows in the test below.
    out.close();
    if (!out) {
        error = std::strerror(errno);
        return false;
    }
    return true;
}

}  // namespace lumora
