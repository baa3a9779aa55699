#include "backends/sdl/VorbisStream.h"

#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

#include <algorithm>
#include <utility>

namespace lumora {

namespace {

// About three quarters of a second at 44.1 kHz.
constexpr std::size_t kAheadSamples = 32768;

}  // namespace

VorbisStream::VorbisStream(stb_vorbis* vorbis, int fileRate, bool doubled)
    : vorbis_(vorbis), rate_(doubled ? 2 * fileRate : fileRate), ahead_(kAheadSamples) {
    if (!doubled) return;
    doubler_.emplace(kAheadSamples / 2);
    decoded_.resize(kAheadSamples / 2);
}

std::unique_ptr<VorbisStream> VorbisStream::Open(const std::filesystem::path& file, int deviceRate) {
    int error = 0;
    stb_vorbis* vorbis = stb_vorbis_open_filename(file.string().c_str(), &error, nullptr);
    if (!vorbis) return nullptr;
    const auto rate = static_cast<int>(stb_vorbis_get_info(vorbis).sample_rate);
    return std::unique_ptr<VorbisStream>(new VorbisStream(vorbis, rate, 2 * rate == deviceRate));
}

VorbisStream::~VorbisStream() { stb_vorbis_close(vorbis_); }

std::size_t VorbisStream::Decode(std::span<std::int16_t> out) {
    const int got = stb_vorbis_get_samples_short_interleaved(vorbis_, 1, out.data(), static_cast<int>(out.size()));
    return static_cast<std::size_t>(std::max(got, 0));
}

void VorbisStream::DecodeAhead() {
    aheadFrom_ = 0;
    if (!doubler_) {
        aheadTo_ = Decode(ahead_);
        return;
    }
    const std::size_t got = Decode(decoded_);
    doubler_->Double(std::span(decoded_.data(), got), ahead_);
    aheadTo_ = 2 * got;
    // The filter's last samples follow the track's.
    if (got == 0 && !std::exchange(flushed_, true)) {
        doubler_->Flush(ahead_);
        aheadTo_ = RateDoubler::kFlushSamples;
    }
}

std::size_t VorbisStream::Read(std::span<std::int16_t> out) {
    std::size_t done = 0;
    while (done < out.size()) {
        if (aheadFrom_ == aheadTo_) DecodeAhead();
        if (aheadFrom_ == aheadTo_) break;
        const std::size_t part = std::min(out.size() - done, aheadTo_ - aheadFrom_);
        std::copy_n(ahead_.begin() + static_cast<std::ptrdiff_t>(aheadFrom_), part,
                    out.begin() + static_cast<std::ptrdiff_t>(done));
        aheadFrom_ += part;
        done += part;
    }
    return done;
}

}  // namespace lumora
