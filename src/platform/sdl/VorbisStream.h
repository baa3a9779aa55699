#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>

struct stb_vorbis;

namespace lumora {

// An Ogg Vorbis file decoded a buffer at a time, on stb_vorbis (compiled
// into this backend, so the desktop, the browser and a phone share one
// decoder and load no library for it). Only the decoder's state and a file
// buffer are in memory, never the track whole.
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
    VorbisStream(stb_vorbis* vorbis, int rate) : vorbis_(vorbis), rate_(rate) {}
    stb_vorbis* vorbis_;
    int rate_;
};

}  // namespace lumora
