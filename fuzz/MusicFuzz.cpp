// Any bytes as a music track, opened as the game opens one and pulled
// through the mixer as the sound device pulls it, with an effect beside it
// so that both of the mixer's paths decode. Opening either gives a stream
// or says why not; no header may make the decoder fault, stall or allocate
// more than its arena. A track the game would play is also decoded with
// stb_vorbis allocating each table apart, so that a read or write past one
// of them, which the arena hides from ASan, shows.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "backends/sdl/AudioMixer.h"

#define STB_VORBIS_HEADER_ONLY
#define STB_VORBIS_NO_STDIO
#define STB_VORBIS_NO_PUSHDATA_API
#include <stb/stb_vorbis.h>

namespace {

void Require(bool ok, const char* what) {
    if (ok) return;
    std::fprintf(stderr, "music: %s\n", what);
    std::abort();
}

// About 24 s at 44.1 kHz: more than any seed holds, and a few bytes can
// say a long silence.
constexpr int kPasses = 512;
constexpr std::size_t kPass = 2048;

const std::filesystem::path& TrackFile() {
    static const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("lumora-fuzz-music-" + std::to_string(getpid()) + ".ogg");
    return file;
}

void DecodeOutsideTheArena(const std::uint8_t* data, std::size_t size) {
    int error = 0;
    stb_vorbis* vorbis = stb_vorbis_open_memory(data, static_cast<int>(size), &error, nullptr);
    Require(vorbis != nullptr, "the track opens in its arena but not outside it");
    const int channels = stb_vorbis_get_info(vorbis).channels;
    std::vector<float> samples(kPass * static_cast<std::size_t>(channels));
    for (int pass = 0; pass < kPasses; ++pass)
        if (stb_vorbis_get_samples_float_interleaved(vorbis, channels, samples.data(),
                                                     static_cast<int>(samples.size())) <= 0)
            break;
    stb_vorbis_close(vorbis);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::ofstream(TrackFile(), std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    std::string error;
    auto stream = lumora::VorbisStream::Open(TrackFile(), 44100, error);
    Require((stream != nullptr) == error.empty(), "Open gave a stream and a reason, or neither");
    if (!stream) return 0;
    DecodeOutsideTheArena(data, size);

    lumora::AudioMixer mixer(kPass);
    mixer.AddChannel();
    mixer.AddChannel();
    const std::vector<std::int16_t> click(3 * kPass, 1000);
    mixer.PlayMusic(0, std::move(stream), 0.5f);
    mixer.PlayEffect(1, click, 1);
    std::vector<std::int16_t> out(kPass);
    int ends = 0;
    for (int pass = 0; pass < kPasses && mixer.IsPlaying(0); ++pass) ends += mixer.Mix(out);
    Require(ends <= 1, "the track ended more than once");
    return 0;
}
