#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <vector>

struct stb_vorbis;

namespace lumora {

// An Ogg Vorbis file decoded a buffer at a time, on stb_vorbis (compiled
// into this backend, so the desktop, the browser and a phone share one
// decoder and load no library for it). Only the decoder's state and about
// three quarters of a second ahead are in memory, never the track whole:
// decoding a block at once, with the decoder's tables warm in the cache,
// costs about half of what decoding each device buffer apart does.
class VorbisStream {
public:
    // Null when the file is missing or not Ogg Vorbis.
    static std::unique_ptr<VorbisStream> Open(const std::filesystem::path& file);
    VorbisStream(const VorbisStream&) = delete;
    VorbisStream& operator=(const VorbisStream&) = delete;
    ~VorbisStream();

    int rate() const { return rate_; }
    // Decodes the next samples into `out`, the channels mixed to one; fills
    // it all but at the end of the track (or where the file is damaged).
    std::size_t Read(std::span<std::int16_t> out);

private:
    VorbisStream(stb_vorbis* vorbis, int rate);
    void DecodeAhead();

    stb_vorbis* vorbis_;
    int rate_;
    std::vector<std::int16_t> ahead_;
    std::size_t aheadFrom_ = 0;
    std::size_t aheadTo_ = 0;
};

}  // namespace lumora
