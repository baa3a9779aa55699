// Streaming a track as the sound device pulls it: opening it (mapping, the
// header check, the decoder's setup in its arena) and decoding it whole to
// the device's mono 44.1 kHz, for one of the game's tracks; and the rate
// doubling alone, the part of that the decoder does not do.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "backends/sdl/RateDoubler.h"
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

// Input samples (22.05 kHz) doubled per second, in blocks of the size the
// stream decodes ahead.
void BM_DoubleRate(benchmark::State& state) {
    constexpr std::size_t kBlock = 16384;
    std::mt19937 random(3);
    std::uniform_int_distribution<int> sample(-20000, 20000);
    std::vector<std::int16_t> in(kBlock);
    for (std::int16_t& s : in) s = static_cast<std::int16_t>(sample(random));
    std::vector<std::int16_t> out(2 * kBlock);
    RateDoubler doubler(kBlock);
    for (auto _ : state) {
        doubler.Double(in, out);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * kBlock));
}
BENCHMARK(BM_DoubleRate)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace lumora
