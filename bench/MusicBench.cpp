// Streaming a track as the sound device pulls it: opening it (mapping, the
// header check, the decoder's setup in its arena) and decoding it whole to
// the device's mono 44.1 kHz, for one of the game's tracks.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "backends/sdl/VorbisStream.h"

namespace lumora {
namespace {

const std::filesystem::path kTrack = std::filesystem::path(LUMORA_GENERATED_DIR) / "music" / "track_0.ogg";

void BM_OpenTrack(benchmark::State& state) {
    std::string error;
    for (auto _ : state) benchmark::DoNotOptimize(VorbisStream::Open(kTrack, 44100, error));
}
BENCHMARK(BM_OpenTrack)->Unit(benchmark::kMicrosecond);

// Seconds of music decoded per second of CPU: the "items" per second.
void BM_DecodeTrack(benchmark::State& state) {
    std::vector<std::int16_t> out(2048);
    std::size_t samples = 0;
    for (auto _ : state) {
        std::string error;
        auto stream = VorbisStream::Open(kTrack, 44100, error);
        while (stream->Read(out) == out.size()) samples += out.size();
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(samples / 44100));
}
BENCHMARK(BM_DecodeTrack)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lumora
