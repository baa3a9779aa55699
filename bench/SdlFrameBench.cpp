// The SDL renderer's costs on the game screen with a board in play: a frame
// that needs no drawing (only its signature), a frame drawn whole, with
// and without the glow, and frames drawn in parts (the hint pulse, a
// swap), by the software renderer into memory (the slowest renderer the
// game runs on; a graphics card does the same in far less).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "BenchGame.h"
#include "DummySession.h"
#include "game/tile/Tile.h"
#include "engine/media/GlowVolume.h"
#include "engine/media/SpriteRenderer.h"
#include "backends/sdl/SdlAds.h"
#include "backends/sdl/SdlNotice.h"
#include "backends/sdl/SdlPaths.h"
#include "backends/sdl/SdlRenderer.h"

namespace lumora {
namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;

struct BenchScreen {
    BenchScreen()
        : surface(SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888)),
          sdl(SDL_CreateSoftwareRenderer(surface.get())),
          renderer(sdl.get(), {LUMORA_GENERATED_DIR "/pictures", LUMORA_DATA_DIR "/fonts"}, notice, ads, texts, log) {
        game.Start(3);
        Global.isHintTimer = false;
        game.session.RunFrame(1.0 / 30);
        glow = game.scene().Find("VolumeLumora")->FindComponent<GlowVolume>();
    }
    Scene& scene() { return game.scene(); }

    BenchGame game;
    Log log;
    SdlNotice notice;
    SdlAds ads;
    PlatformTexts texts;
    SdlHandle<SDL_Surface> surface;
    SdlHandle<SDL_Renderer> sdl;
    SdlRenderer renderer;
    GlowVolume* glow = nullptr;
};

void BM_UnchangedFrame(benchmark::State& state) {
    if (!DummySession().ok()) return state.SkipWithError(DummySession().error().c_str());
    BenchScreen screen;
    screen.renderer.Draw(screen.scene());
    for (auto _ : state) screen.renderer.Draw(screen.scene());
    if (screen.renderer.presentedLastFrame()) state.SkipWithError("the screen changed while at rest");
}
BENCHMARK(BM_UnchangedFrame)->Unit(benchmark::kMicrosecond);

void BM_DrawnFrame(benchmark::State& state) {
    if (!DummySession().ok()) return state.SkipWithError(DummySession().error().c_str());
    BenchScreen screen;
    screen.glow->isGlobal = state.range(0) != 0;
    screen.glow->weight = 0.8f;
    screen.renderer.Draw(screen.scene());
    for (auto _ : state) {
        screen.renderer.Invalidate();
        screen.renderer.Draw(screen.scene());
    }
}
BENCHMARK(BM_DrawnFrame)->ArgName("glow")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// A frame of the hint pulse: two neighbouring tiles fade, and only their
// cells (and, with the glow, its reach around them) are drawn again.
// `beforeEach` runs before each frame (pausing the timing, if it should not count).
template <class BeforeEach>
void PulseFrames(benchmark::State& state, BeforeEach&& beforeEach) {
    if (!DummySession().ok()) return state.SkipWithError(DummySession().error().c_str());
    BenchScreen screen;
    screen.glow->isGlobal = state.range(0) != 0;
    screen.glow->weight = 0.8f;
    screen.renderer.Draw(screen.scene());
    SpriteRenderer& first = *Global.tileArray(3, 3)->sr;
    SpriteRenderer& second = *Global.tileArray(4, 3)->sr;
    float alpha = 1;
    for (auto _ : state) {
        beforeEach();
        alpha = alpha > 0.6f ? 0.4f : 1.0f;
        first.color.a = alpha;
        second.color.a = alpha;
        screen.renderer.Draw(screen.scene());
    }
    state.counters["pixels"] = static_cast<double>(screen.renderer.pixelsDrawnLast());
}

void BM_PulseFrame(benchmark::State& state) {
    PulseFrames(state, [] {});
}
BENCHMARK(BM_PulseFrame)->ArgName("glow")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The same frame as the window runs it in a resting game: between two
// frames the pacing sleep lets the machine's other work take the caches,
// here a write to every line of more memory than a last-level cache holds.
// The frame then fetches the screen's objects, the record and the pictures
// from memory, as a live one does.
void BM_ColdPulseFrame(benchmark::State& state) {
    constexpr std::size_t kElsewhereBytes = std::size_t{64} << 20;
    constexpr std::size_t kLine = 64 / sizeof(std::uint64_t);
    std::vector<std::uint64_t> elsewhere(kElsewhereBytes / sizeof(std::uint64_t), 1);
    PulseFrames(state, [&] {
        state.PauseTiming();
        for (std::size_t i = 0; i < elsewhere.size(); i += kLine) ++elsewhere[i];
        benchmark::ClobberMemory();
        state.ResumeTiming();
    });
}
BENCHMARK(BM_ColdPulseFrame)->ArgName("glow")->Arg(0)->Arg(1)->Iterations(200)->Unit(benchmark::kMillisecond);

// A frame of a swap: two neighbouring tiles slide past each other, so the
// tiles around them are cut by the parts' edges and drawn from their kept
// stretches.
void BM_SwapFrame(benchmark::State& state) {
    if (!DummySession().ok()) return state.SkipWithError(DummySession().error().c_str());
    BenchScreen screen;
    screen.renderer.Draw(screen.scene());
    GameObject& first = Global.tileArray(3, 3)->gameObject();
    GameObject& second = Global.tileArray(4, 3)->gameObject();
    const Vec2 from = first.localPosition;
    const Vec2 to = second.localPosition;
    int step = 0;
    double pixels = 0;
    for (auto _ : state) {
        const float t = static_cast<float>(step++ % 8) / 8;
        first.localPosition = {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t};
        second.localPosition = {to.x + (from.x - to.x) * t, to.y + (from.y - to.y) * t};
        screen.renderer.Draw(screen.scene());
        pixels += static_cast<double>(screen.renderer.pixelsDrawnLast());
    }
    state.counters["pixels"] = benchmark::Counter(pixels, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_SwapFrame)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lumora
