#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/MappedFile.h"
#include "backends/sdl/RateDoubler.h"

struct stb_vorbis;

namespace lumora {

// An Ogg Vorbis file decoded a buffer at a time, on stb_vorbis (compiled
// into this backend, so the desktop, the browser and a phone share one
// decoder and load no library for it). Only the decoder's state and a
// block of 32768 samples ahead (a second and a half of the game's tracks)
// are in memory, never the track whole: decoding a block at once, with the
// decoder's tables warm in the cache, costs about half of what decoding
// each device buffer apart does. A file at half the rate asked for is
// decoded at its own rate and doubled (RateDoubler) a device buffer at a
// time: the music is kept at 22.05 kHz for a 44.1 kHz device. A file of up
// to five channels is mixed down to one; one of more is refused at open.
//
// The file is mapped (MappedFile: a regular file of bounded size, opened
// without waiting), its headers are checked (VorbisHeaderCheck), and the
// decoder makes everything in one arena of kArenaBytes, so no file can make
// it allocate more, nor free what it never made.
class VorbisStream {
public:
    // About an hour of music as the game's tracks are encoded (a 76 s
    // track is 0.3 MB).
    static constexpr std::size_t kMaxFileBytes = std::size_t{16} << 20;
    // Four times what a 44.1 kHz six-channel file needs.
    static constexpr std::size_t kArenaBytes = std::size_t{2} << 20;

    // Null with `error` saying why when the file cannot be streamed.
    static std::unique_ptr<VorbisStream> Open(const std::filesystem::path& file, int deviceRate, std::string& error);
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
    VorbisStream(MappedFile file, std::unique_ptr<char[]> arena, stb_vorbis* vorbis, int deviceRate);
    void DecodeAhead();
    std::size_t Decode(std::span<float> out);
    std::size_t Left() const;
    std::size_t Take(std::span<std::int16_t> out);

    MappedFile file_;
    std::unique_ptr<char[]> arena_;  // the decoder's, itself included
    stb_vorbis* vorbis_;
    int channels_;
    int rate_;
    // A file at half the rate is decoded straight into the doubler's block
    // and doubled as it is read; one at the device's rate into ahead_.
    std::optional<RateDoubler> doubler_;
    bool flushed_ = false;
    std::optional<std::int16_t> odd_;  // the second of a pair, where a read ended between them
    static constexpr std::size_t kPartFrames = 4096;
    std::vector<float> planar_;  // a part of a block's second and further channels, to be mixed down
    std::vector<float> ahead_;
    std::size_t aheadFrom_ = 0;
    std::size_t aheadTo_ = 0;
};

}  // namespace lumora
