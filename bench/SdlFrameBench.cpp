// The SDL renderer's costs on the game screen with a board in play: a frame
// that needs no drawing (only its signature), and a frame drawn whole, with
// and without the glow, by the software renderer into memory (the slowest
// renderer the game runs on; a graphics card does the same in far less).
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "BenchGame.h"
#include "game/tile/Tile.h"
#include "platform/media/GlowVolume.h"
#include "platform/media/SpriteRenderer.h"
#include "platform/sdl/SdlAds.h"
#include "platform/sdl/SdlNotice.h"
#include "platform/sdl/SdlPaths.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/sdl/SdlSession.h"

namespace lumora {
namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;

const SdlSession& Session() {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    static const SdlSession session;
    return session;
}

struct BenchScreen {
    BenchScreen()
        : surface(SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888)),
          sdl(SDL_CreateSoftwareRenderer(surface.get())),
          renderer(sdl.get(), {LUMORA_GENERATED_DIR "/pictures", LUMORA_DATA_DIR "/fonts"}, notice, ads, log) {
        game.Start(3);
        Global.isHintTimer = false;
        game.engine.RunFrame(1.0 / 30);
        glow = game.scene().Find("VolumeLumora")->FindComponent<GlowVolume>();
    }
    Scene& scene() { return game.scene(); }

    BenchGame game;
    Log log;
    SdlNotice notice;
    SdlAds ads;
    SdlHandle<SDL_Surface> surface;
    SdlHandle<SDL_Renderer> sdl;
    SdlRenderer renderer;
    GlowVolume* glow = nullptr;
};

void BM_UnchangedFrame(benchmark::State& state) {
    if (!Session().ok()) return state.SkipWithError(Session().error().c_str());
    BenchScreen screen;
    screen.renderer.Draw(screen.scene());
    for (auto _ : state) screen.renderer.Draw(screen.scene());
    if (screen.renderer.presentedLastFrame()) state.SkipWithError("the screen changed while at rest");
}
BENCHMARK(BM_UnchangedFrame)->Unit(benchmark::kMicrosecond);

void BM_DrawnFrame(benchmark::State& state) {
    if (!Session().ok()) return state.SkipWithError(Session().error().c_str());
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
void BM_PulseFrame(benchmark::State& state) {
    if (!Session().ok()) return state.SkipWithError(Session().error().c_str());
    BenchScreen screen;
    screen.glow->isGlobal = state.range(0) != 0;
    screen.glow->weight = 0.8f;
    screen.renderer.Draw(screen.scene());
    SpriteRenderer& first = *Global.tileArray(3, 3)->sr;
    SpriteRenderer& second = *Global.tileArray(4, 3)->sr;
    float alpha = 1;
    for (auto _ : state) {
        alpha = alpha > 0.6f ? 0.4f : 1.0f;
        first.color.a = alpha;
        second.color.a = alpha;
        screen.renderer.Draw(screen.scene());
    }
    state.counters["pixels"] = static_cast<double>(screen.renderer.pixelsDrawnLast());
}
BENCHMARK(BM_PulseFrame)->ArgName("glow")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lumora
