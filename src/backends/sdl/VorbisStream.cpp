#include "backends/sdl/VorbisStream.h"

#define STB_VORBIS_HEADER_ONLY
#define STB_VORBIS_NO_STDIO
#define STB_VORBIS_NO_PUSHDATA_API
#include <stb/stb_vorbis.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <utility>

#include "backends/sdl/VorbisHeaderCheck.h"
#include "backends/sdl/SampleRounding.h"
#include "backends/sdl/WideVectors.h"

namespace lumora {

namespace {

constexpr int kMostChannels = 5;

// The samples decoded at once, at the file's rate.
constexpr std::size_t kBlockSamples = 32768;

// Sums the channels into the first one and rounds it there to whole
// numbers, adding in the order a sample at a time would: the same samples,
// in loops over neighbouring floats. A NaN, from a damaged file, is silence
// (it alone is unequal to itself; std::isnan, or one loop for both, would
// keep the loops from vectorising).
LUMORA_WIDE_VECTORS void MixDown(std::span<float* const> planes, float scale, std::size_t count) {
    float* first = planes[0];
    for (std::size_t c = 1; c < planes.size(); ++c)
        for (std::size_t i = 0; i < count; ++i) first[i] += planes[c][i];
    for (std::size_t i = 0; i < count; ++i) {
        const float value = first[i] * scale;
        first[i] = value == value ? value : 0.0f;
    }
    for (std::size_t i = 0; i < count; ++i) first[i] = ToWholeSample(first[i]);
}

}  // namespace

VorbisStream::VorbisStream(MappedFile file, std::unique_ptr<char[]> arena, stb_vorbis* vorbis, int deviceRate)
    : file_(std::move(file)), arena_(std::move(arena)), vorbis_(vorbis) {
    const stb_vorbis_info info = stb_vorbis_get_info(vorbis_);
    channels_ = info.channels;
    const auto fileRate = static_cast<int>(info.sample_rate);
    const bool doubled = 2 * static_cast<long long>(fileRate) == deviceRate;
    rate_ = doubled ? deviceRate : fileRate;
    planar_.resize(kPartFrames * static_cast<std::size_t>(channels_ - 1));
    if (doubled)
        doubler_.emplace(kBlockSamples);
    else
        ahead_.resize(kBlockSamples);
}

std::unique_ptr<VorbisStream> VorbisStream::Open(const std::filesystem::path& file, int deviceRate,
                                                 std::string& error) {
    // Read as it plays: only the part played so far comes into memory.
    std::optional<MappedFile> mapped = MappedFile::Open(file, kMaxFileBytes, error, MappedFile::Pages::AsRead);
    if (!mapped) return nullptr;
    const std::string_view bytes = mapped->bytes();
    error = VorbisHeaderCheck::Problem(bytes);
    if (!error.empty()) return nullptr;
    // Not cleared: the decoder only reads what it has written.
    std::unique_ptr<char[]> arena(new char[kArenaBytes]);
    const stb_vorbis_alloc alloc{arena.get(), static_cast<int>(kArenaBytes)};
    int code = 0;
    stb_vorbis* vorbis = stb_vorbis_open_memory(reinterpret_cast<const unsigned char*>(bytes.data()),
                                                static_cast<int>(bytes.size()), &code, &alloc);
    if (!vorbis) {
        error = code == VORBIS_outofmem ? "its headers ask for more memory than a track needs"
                                        : "not a readable Ogg Vorbis file";
        return nullptr;
    }
    // stb_vorbis decodes the layout encoders give six channels (5.1, its
    // low-frequency channel apart) into noise; five and fewer it plays.
    if (const int channels = stb_vorbis_get_info(vorbis).channels; channels > kMostChannels) {
        stb_vorbis_close(vorbis);
        error = "it has " + std::to_string(channels) + " channels, and only up to " + std::to_string(kMostChannels) +
                " play right";
        return nullptr;
    }
    return std::unique_ptr<VorbisStream>(new VorbisStream(std::move(*mapped), std::move(arena), vorbis, deviceRate));
}

VorbisStream::~VorbisStream() { stb_vorbis_close(vorbis_); }

// stb_vorbis's own conversion to 16 bits overflows an int on the wild
// values of a damaged file; this one clamps first. Its planar floats are
// copied a channel at a time, where its interleaved ones go a sample at a
// time; the first channel straight into `out`, where the samples stay.
std::size_t VorbisStream::Decode(std::span<float> out) {
    const auto channels = static_cast<std::size_t>(channels_);
    std::array<float*, kMostChannels> planes{};
    const float scale = 32768.0f / static_cast<float>(channels_);
    std::size_t done = 0;
    while (done < out.size()) {
        const std::size_t frames = std::min(out.size() - done, kPartFrames);
        planes[0] = out.data() + done;
        for (std::size_t c = 1; c < channels; ++c) planes[c] = planar_.data() + (c - 1) * kPartFrames;
        const int got = stb_vorbis_get_samples_float(vorbis_, channels_, planes.data(), static_cast<int>(frames));
        if (got <= 0) break;
        MixDown(std::span(planes.data(), channels), scale, static_cast<std::size_t>(got));
        done += static_cast<std::size_t>(got);
    }
    return done;
}

void VorbisStream::DecodeAhead() {
    if (!doubler_) {
        aheadFrom_ = 0;
        aheadTo_ = Decode(ahead_);
        return;
    }
    const std::size_t got = doubler_->NextBlock(kBlockSamples, [this](std::span<float> room) { return Decode(room); });
    // The filter's last samples follow the track's.
    if (got == 0 && !std::exchange(flushed_, true)) doubler_->LastBlock();
}

std::size_t VorbisStream::Left() const { return doubler_ ? doubler_->left() : aheadTo_ - aheadFrom_; }

// The samples are whole numbers in range already: converting them is exact.
std::size_t VorbisStream::Take(std::span<std::int16_t> out) {
    if (!doubler_) {
        const std::size_t part = std::min(out.size(), Left());
        const auto from = ahead_.begin() + static_cast<std::ptrdiff_t>(aheadFrom_);
        std::transform(from, from + static_cast<std::ptrdiff_t>(part), out.begin(),
                       [](float s) { return static_cast<std::int16_t>(s); });
        aheadFrom_ += part;
        return part;
    }
    if (out.size() > 1) return doubler_->DoubleNext(out);
    std::array<std::int16_t, 2> pair{};
    if (doubler_->DoubleNext(pair) == 0) return 0;
    out[0] = pair[0];
    odd_ = pair[1];
    return 1;
}

std::size_t VorbisStream::Read(std::span<std::int16_t> out) {
    std::size_t done = 0;
    if (odd_ && !out.empty()) {
        out[0] = *std::exchange(odd_, std::nullopt);
        done = 1;
    }
    while (done < out.size()) {
        if (Left() == 0) DecodeAhead();
        const std::size_t part = Take(out.subspan(done));
        if (part == 0) break;
        done += part;
    }
    return done;
}

}  // namespace lumora
