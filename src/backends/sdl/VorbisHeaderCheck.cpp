#include "backends/sdl/VorbisHeaderCheck.h"

#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

namespace lumora {

namespace {

constexpr std::size_t kPageHeader = 27;
constexpr std::uint64_t kLargestCodebook = std::uint64_t{1} << 24;
constexpr std::uint64_t kLargestInt = 0x7fffffff;

// The headers' packets as stb_vorbis reads them at open: pages one after
// another from the file's start, a packet ending at its first segment
// shorter than 255 bytes.
class Packets {
public:
    explicit Packets(std::string_view file) : file_(file) {}

    std::optional<std::string> Next() {
        std::string packet;
        for (;;) {
            if (segment_ == segments_ && !NextPage()) return std::nullopt;
            const auto length = static_cast<unsigned char>(file_[table_ + segment_++]);
            if (data_ + length > file_.size()) return std::nullopt;
            packet.append(file_.substr(data_, length));
            data_ += length;
            if (length < 255) return packet;
        }
    }

private:
    bool NextPage() {
        const std::size_t page = data_;
        if (file_.size() < page + kPageHeader || file_.substr(page, 4) != "OggS") return false;
        segments_ = static_cast<unsigned char>(file_[page + 26]);
        table_ = page + kPageHeader;
        data_ = table_ + segments_;
        segment_ = 0;
        return data_ <= file_.size();
    }

    std::string_view file_;
    std::size_t table_ = 0;  // the current page's segment lengths
    std::size_t segments_ = 0;
    std::size_t segment_ = 0;  // the next one to read
    std::size_t data_ = 0;     // where the next segment's bytes start
};

// Vorbis packs the setup header's fields from each byte's low bit up.
class Bits {
public:
    explicit Bits(std::string_view bytes) : bytes_(bytes) {}

    // Nothing when the packet ends first.
    std::optional<std::uint32_t> Read(int count) {
        if (at_ + static_cast<std::size_t>(count) > 8 * bytes_.size()) return std::nullopt;
        std::uint32_t value = 0;
        for (int i = 0; i < count; ++i, ++at_) {
            const auto byte = static_cast<unsigned char>(bytes_[at_ / 8]);
            value |= static_cast<std::uint32_t>((byte >> (at_ % 8)) & 1) << i;
        }
        return value;
    }
    bool Skip(std::uint64_t count) {
        if (count > 8 * bytes_.size() - at_) return false;
        at_ += count;
        return true;
    }

private:
    std::string_view bytes_;
    std::size_t at_ = 0;
};

std::uint32_t Le32(std::string_view bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
        value = value << 8 | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
    return value;
}

int BitsFor(std::uint32_t value) {
    int bits = 0;
    for (; value; value >>= 1) ++bits;
    return bits;
}

// Whether base^exponent <= limit.
bool Within(std::uint64_t base, std::uint64_t exponent, std::uint64_t limit) {
    std::uint64_t power = 1;
    for (std::uint64_t i = 0; i < exponent; ++i) {
        power *= base;
        if (power > limit) return false;
    }
    return true;
}

// The largest r with r^dimensions <= entries: the values a lookup of the
// first type holds.
std::uint64_t LookupValues(std::uint64_t entries, std::uint64_t dimensions) {
    auto fits = [&](std::uint64_t r) { return Within(r, dimensions, entries); };
    // From the floating-point root, which is off by at most one.
    auto r = static_cast<std::uint64_t>(std::pow(static_cast<double>(entries), 1.0 / static_cast<double>(dimensions)));
    while (r > 0 && !fits(r)) --r;
    while (fits(r + 1)) ++r;
    return r;
}

std::string CheckComments(std::string_view packet) {
    if (packet.size() < 7 || packet.substr(0, 7) != "\x03vorbis") return "the comment header is missing";
    std::size_t at = 7;
    // Each length is checked against what is left before anything is made of it.
    auto text = [&]() {
        if (packet.size() - at < 4) return false;
        const std::uint32_t length = Le32(packet, at);
        at += 4;
        if (length > packet.size() - at) return false;
        at += length;
        return true;
    };
    if (!text()) return "its vendor text runs past its comment header";
    if (packet.size() - at < 4) return "its comment header is cut short";
    const std::uint32_t count = Le32(packet, at);
    at += 4;
    if (count > (packet.size() - at) / 4) return "it counts more comments than its comment header holds";
    for (std::uint32_t i = 0; i < count; ++i)
        if (!text()) return "a comment runs past its comment header";
    return {};
}

// Skips a codebook's code lengths; false when the packet ends first or a
// code is 31 bits or longer: stb_vorbis refuses 32, and its mask of 31 bits,
// (1 << 31) - 1 in an int, overflows. Encoders' codes stay far shorter.
bool SkipLengths(Bits& bits, std::uint32_t entries) {
    constexpr std::uint32_t kLongest = 30;
    const auto ordered = bits.Read(1);
    if (!ordered) return false;
    if (*ordered) {
        auto length = bits.Read(5);
        if (!length) return false;
        std::uint32_t entry = 0;
        for (std::uint32_t bitLength = *length + 1; entry < entries; ++bitLength) {
            const auto run = bits.Read(BitsFor(entries - entry));
            if (!run || bitLength >= 32 || *run > entries - entry || (*run > 0 && bitLength > kLongest)) return false;
            entry += *run;
        }
        return true;
    }
    const auto sparse = bits.Read(1);
    if (!sparse) return false;
    for (std::uint32_t entry = 0; entry < entries; ++entry) {
        const auto present = *sparse ? bits.Read(1) : std::optional<std::uint32_t>(1);
        if (!present) return false;
        if (!*present) continue;
        const auto length = bits.Read(5);
        if (!length || *length + 1 > kLongest) return false;
    }
    return true;
}

std::string CheckCodebook(Bits& bits) {
    const auto sync = bits.Read(24);
    const auto dimensions = bits.Read(16);
    const auto entries = bits.Read(24);
    if (!entries || *sync != 0x564342) return "a codebook of its setup header is damaged";
    // Encoders make neither an empty codebook nor one without dimensions.
    if (*entries == 0 || *dimensions == 0) return "a codebook of its setup header is empty";
    if (std::uint64_t{*entries} * *dimensions > kLargestCodebook) return "a codebook of its setup header is too large";
    if (!SkipLengths(bits, *entries)) return "a codebook of its setup header is damaged";
    const auto lookup = bits.Read(4);
    if (!lookup || *lookup > 2) return "a codebook of its setup header is damaged";
    if (*lookup == 0) return {};
    if (!bits.Skip(64)) return "its setup header is cut short";
    const auto valueBits = bits.Read(4);
    if (!valueBits || !bits.Skip(1)) return "its setup header is cut short";
    const std::uint64_t values =
        *lookup == 1 ? LookupValues(*entries, *dimensions) : std::uint64_t{*entries} * *dimensions;
    // stb_vorbis works the first type's count out in floating point, from a
    // guess up to one above it, and turns (guess + 1)^dimensions into an
    // int, which must hold it.
    if (*lookup == 1 && !Within(values + 2, *dimensions, kLargestInt))
        return "a codebook of its setup header is too large";
    if (!bits.Skip(values * (*valueBits + 1))) return "its setup header is cut short";
    return {};
}

std::string CheckSetup(std::string_view packet) {
    if (packet.size() < 7 || packet.substr(0, 7) != "\x05vorbis") return "the setup header is missing";
    Bits bits(packet.substr(7));
    const auto codebooks = bits.Read(8);
    if (!codebooks) return "its setup header is cut short";
    for (std::uint32_t i = 0; i <= *codebooks; ++i)
        if (std::string problem = CheckCodebook(bits); !problem.empty()) return problem;
    return {};
}

}  // namespace

std::string VorbisHeaderCheck::Problem(std::string_view file) {
    Packets packets(file);
    const auto identification = packets.Next();
    if (!identification || identification->substr(0, 7) != "\x01vorbis") return "not an Ogg Vorbis file";
    const auto comments = packets.Next();
    if (!comments) return "its comment header is cut short";
    if (std::string problem = CheckComments(*comments); !problem.empty()) return problem;
    const auto setup = packets.Next();
    if (!setup) return "its setup header is cut short";
    return CheckSetup(*setup);
}

}  // namespace lumora
