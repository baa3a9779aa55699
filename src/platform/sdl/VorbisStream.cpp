/*
 * Holds one stb_vorbis decoder from Open to the destructor and pulls 16-bit samples out of it in
 * playing order. Open takes the rate from the file itself.
 */
#include "platform/sdl/VorbisStream.h"

#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

namespace lumora {

std::unique_ptr<VorbisStream> VorbisStream::Open(const std::filesystem::path& file) {
    int error = 0;
    stb_vorbis* vorbis = stb_vorbis_open_filename(file.string().c_str(), &error, nullptr);
    if (!vorbis) return nullptr;
    const auto rate = static_cast<int>(stb_vorbis_get_info(vorbis).sample_rate);
    return std::unique_ptr<VorbisStream>(new VorbisStream(vorbis, rate));
}

VorbisStream::~VorbisStream() { stb_vorbis_close(vorbis_); }

std::size_t VorbisStream::Read(std::span<std::int16_t> out) {
    std::size_t done = 0;
    // One call may deliver less than was asked, so the loop goes on from `done`; zero ends it, and
    // the count returned is then short.
    while (done < out.size()) {
        const int got = stb_vorbis_get_samples_short_interleaved(vorbis_, 1, out.data() + done,
                                                                 static_cast<int>(out.size() - done));
        if (got <= 0) break;
        done += static_cast<std::size_t>(got);
    }
    return done;
}

}  // namespace lumora
