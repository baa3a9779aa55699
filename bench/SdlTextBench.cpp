// The costs of what the window holds for its texts and pictures, by SDL's
// software renderer into memory: the first frame of the main menu (the
// pictures decoded and packed into the atlas, the fonts opened, every text
// rasterised, the frame drawn whole), and a text that changes (a score) among
// texts of other sizes, each new one rasterised.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "BenchGame.h"
#include "DummySession.h"
#include "engine/Log.h"
#include "backends/sdl/SdlAds.h"
#include "backends/sdl/SdlNotice.h"
#include "backends/sdl/SdlRenderer.h"

namespace lumora {
namespace {

constexpr int kWidth = 518;
constexpr int kHeight = 921;

void BM_FirstMenuFrame(benchmark::State& state) {
    if (!DummySession().ok()) return state.SkipWithError(DummySession().error().c_str());
    BenchGame game;
    Canvas& canvas = *game.scene().Find("Canvas")->FindComponent<Canvas>();
    canvas.GO_board->SetShown(false);
    canvas.GO_panelMainMenu->SetShown(true);
    game.session.RunFrame(1.0 / 30);
    const SdlHandle<SDL_Surface> surface(
        SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGB888));
    const SdlHandle<SDL_Renderer> sdl(SDL_CreateSoftwareRenderer(surface.get()));
    Log log;
    SdlNotice notice;
    SdlAds ads;
    PlatformTexts texts;
    for (auto _ : state) {
        SdlRenderer renderer(sdl.get(), {LUMORA_GENERATED_DIR "/pictures", LUMORA_DATA_DIR "/fonts"}, notice, ads,
                             texts, log);
        renderer.Draw(game.scene());
        if (!renderer.presentedLastFrame()) return state.SkipWithError("the menu was not drawn");
    }
}
BENCHMARK(BM_FirstMenuFrame)->Unit(benchmark::kMillisecond);

void BM_ChangingTextAmongOthers(benchmark::State& state) {
    if (!DummySession().ok()) return state.SkipWithError(DummySession().error().c_str());
    const SdlHandle<SDL_Surface> surface(SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888));
    const SdlHandle<SDL_Renderer> sdl(SDL_CreateSoftwareRenderer(surface.get()));
    Log log;
    SdlText text(sdl.get(), LUMORA_DATA_DIR "/fonts", log);
    int score = 0;
    for (auto _ : state) {
        // The score at its size, then a label and a timer at theirs, as a frame of play asks.
        score += 37;
        benchmark::DoNotOptimize(text.Get(std::to_string(score), 40, true, TextAlign::Center, 0));
        benchmark::DoNotOptimize(text.Get("Score", 22, false, TextAlign::Center, 0));
        benchmark::DoNotOptimize(text.Get(std::to_string(score % 600) + " s", 28, false, TextAlign::Center, 0));
    }
}
BENCHMARK(BM_ChangingTextAmongOthers)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace lumora
