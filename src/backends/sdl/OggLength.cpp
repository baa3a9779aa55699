/*
 * Divides the sample count in the last page by the rate in the first identification header, both
 * little-endian and read straight from the file's bytes.
 */
#include "backends/sdl/OggLength.h"

#include <cstdint>

namespace lumora {

namespace {

constexpr std::size_t kPageHeader = 27;

std::uint64_t LittleEndian(std::string_view bytes) {
    std::uint64_t value = 0;
    for (auto i = bytes.size(); i-- > 0;) value = value << 8 | static_cast<unsigned char>(bytes[i]);
    return value;
}

}  // namespace

double OggLength::Seconds(std::string_view file) {
    const auto id = file.find("\x01vorbis");
    if (file.size() < kPageHeader + 1 || !file.starts_with("OggS") || id == std::string_view::npos ||
        file.size() - id < 16)
        return 0;
    const auto rate = LittleEndian(file.substr(id + 12, 4));
    // Searching from here leaves room for a whole page header after the match, so the count's
    // eight bytes at offset 6 lie inside the file.
    const auto last = file.rfind("OggS", file.size() - kPageHeader);
    const auto samples = LittleEndian(file.substr(last + 6, 8));
    return rate > 0 ? static_cast<double>(samples) / static_cast<double>(rate) : 0;
}

}  // namespace lumora
