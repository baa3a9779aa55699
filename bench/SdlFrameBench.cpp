// The SDL renderer's costs on the game screen with a board in play: a frame
// that needs no drawing (only its signature), and a frame drawn whole, with
// and without the glow, by the software renderer into memory (the slowest
// renderer the game runs on; a graphics card does the same in far less).
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "game/board/Board.h"
#include "game/board/BoardSetup.h"
#include "game/state/Global.h"
#include "game/state/PrefKeys.h"
#include "platform/Engine.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/media/GlowVolume.h"
#include "platform/sdl/SdlAds.h"
#include "platform/sdl/SdlNotice.h"
#include "platform/sdl/SdlPaths.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/sdl/SdlSession.h"
#include "scenes/GameData.h"
#include "scenes/GameScene.h"
#include "ui/screens/Canvas.h"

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
        : engine(platform.services(), 42),
          surface(SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888)),
          sdl(SDL_CreateSoftwareRenderer(surface.get())),
          renderer(sdl.get(), {LUMORA_GENERATED_DIR "/pictures", LUMORA_DATA_DIR "/fonts"}, notice, ads, log) {
        std::vector<std::string> errors;
        data = *GameData::Load(LUMORA_DATA_DIR, errors);
        Global = GlobalState{};
        engine.RegisterScene(kGameSceneName, [this](Scene& s) { BuildGameScene(s, data); });
        engine.LoadSceneAsync(kGameSceneName);
        engine.RunFrame(1.0 / 30);
        Canvas& canvas = *engine.currentScene()->Find("Canvas")->FindComponent<Canvas>();
        canvas.GO_board->SetShown(true);
        canvas.GO_panelMainMenu->SetShown(false);
        GlobalState::WriteGameMode(platform.prefs, GameMode::normal);
        canvas.board->boardSetup->StartGame();
        Global.isHintTimer = false;
        engine.RunFrame(1.0 / 30);
        glow = engine.currentScene()->Find("VolumeLumora")->FindComponent<GlowVolume>();
    }
    Scene& scene() { return *engine.currentScene(); }

    HeadlessPlatform platform;
    Engine engine;
    GameData data;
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

}  // namespace
}  // namespace lumora
