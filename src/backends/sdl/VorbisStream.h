#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "backends/sdl/RateDoubler.h"

struct stb_vorbis;

namespace lumora {

// An Ogg Vorbis file decoded a buffer at a time, on stb_vorbis (compiled
// into this backend, so the desktop, the browser and a phone share one
// decoder and load no library for it). Only the decoder's state and about
// three quarters of a second ahead are in memory, never the track whole:
// decoding a block at once, with the decoder's tables warm in the cache,
// costs about half of what decoding each device buffer apart does. A file
// at half the rate asked for is decoded at its own rate and doubled
// (RateDoubler): the music is kept at 22.05 kHz for a 44.1 kHz
// device.
class VorbisStream {
public:
    // Null when the file is missing or not Ogg Vorbis.
    static std::unique_ptr<VorbisStream> Open(const std::filesystem::path& file, int deviceRate);
    VorbisStream(const VorbisStream&) = delete;
    VorbisStream& operator=(const VorbisStream&) = delete;
    ~VorbisStream();

    // The rate Read gives: the device's, unless the file is at neither it
    // nor half of it.
    int rate() const { return rate_; }
    // Decodes the next samples into `out`, the channels mixed to one; fills
    // it all but at the end of the track (or where the file is damaged).
    std::size_t Read(std::span<std::int16_t> out);

private:
    VorbisStream(stb_vorbis* vorbis, int fileRate, bool doubled);
    void DecodeAhead();
    std::size_t Decode(std::span<std::int16_t> out);

    stb_vorbis* vorbis_;
    int rate_;
    std::optional<RateDoubler> doubler_;  // for a file at half the rate
    bool flushed_ = false;
    std::vector<std::int16_t> decoded_;  // a block at the file's rate, to be doubled
    std::vector<std::int16_t> ahead_;
    std::size_t aheadFrom_ = 0;
    std::size_t aheadTo_ = 0;
};

}  // namespace lumora
