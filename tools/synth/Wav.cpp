/*
 * Serialises a clip into an in-memory mono PCM file: a 44-byte header, then one 16-bit sample
 * after another. EncodeWav appends fields strictly in file order through two small helpers, so
 * each size has to be known before its chunk is written.
 */
#include "synth/Wav.h"

#include <algorithm>
#include <cmath>

namespace lumora::assets {

namespace {
constexpr int kBitsPerSample = 16;
constexpr int kBytesPerSample = kBitsPerSample / 8;
constexpr std::uint16_t kPcm = 1;
constexpr std::uint16_t kMono = 1;

void PutLittleEndian(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

void PutTag(std::vector<std::uint8_t>& out, const char (&tag)[5]) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(tag[i]));
}
}  // namespace

std::vector<std::uint8_t> EncodeWav(const AudioBuffer& clip) {
    const auto dataBytes = static_cast<std::uint32_t>(clip.size() * kBytesPerSample);
    const auto rate = static_cast<std::uint32_t>(clip.sampleRate());
    std::vector<std::uint8_t> out;
    out.reserve(44 + dataBytes);
    PutTag(out, "RIFF");
    // Counts everything after this field: 4 bytes of WAVE, 24 of the fmt chunk and 8 of the data
    // chunk's header, plus the samples.
    PutLittleEndian(out, 36 + dataBytes, 4);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    PutLittleEndian(out, 16, 4);
    PutLittleEndian(out, kPcm, 2);
    PutLittleEndian(out, kMono, 2);
    PutLittleEndian(out, rate, 4);
    PutLittleEndian(out, rate * kBytesPerSample, 4);
    PutLittleEndian(out, kBytesPerSample, 2);
    PutLittleEndian(out, kBitsPerSample, 2);
    PutTag(out, "data");
    PutLittleEndian(out, dataBytes, 4);
    for (std::size_t i = 0; i < clip.size(); ++i) {
        // Clamping first keeps loud samples from wrapping; -1.0 becomes -32767, so -32768 never
        // occurs.
        const long value = std::lround(std::clamp(clip[i], -1.0f, 1.0f) * 32767.0f);
        PutLittleEndian(out, static_cast<std::uint32_t>(static_cast<std::int16_t>(value)), 2);
    }
    return out;
}

}  // namespace lumora::assets
