#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <optional>
#include <string>

#include "Player.h"
#include "game/state/Global.h"
#include "game/tile/Tile.h"
#include "platform/Engine.h"
#include "platform/media/GlowVolume.h"
#include "platform/sdl/SdlPlatform.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/sdl/SdlSession.h"
#include "scenes/GameData.h"

namespace lumora {
namespace {

using testing::TempDir;

constexpr double kFrame = 1.0 / 30;

const SdlSession& Session() {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    static const SdlSession session;
    return session;
}

SdlHandle<SDL_Surface> NewScreen(int width, int height) {
    return SdlHandle<SDL_Surface>(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
}

// The whole game drawn twice each frame, on the SDL services: by the
// game's own renderer, in parts, and by a second renderer, whole.
struct TwoWays {
    TwoWays(int width, int height)
        : data(testing::LoadGameData()),
          partsScreen(NewScreen(width, height)),
          wholeScreen(NewScreen(width, height)),
          partsRenderer(SDL_CreateSoftwareRenderer(partsScreen.get())),
          wholeRenderer(SDL_CreateSoftwareRenderer(wholeScreen.get())),
          platform(partsRenderer.get(), {folder.path / "prefs.store", "en", LUMORA_GENERATED_DIR,
                                         std::filesystem::path(LUMORA_DATA_DIR) / "fonts"}),
          engine(platform.services(), 7, {1080, 1920}) {
        Global = GlobalState{};
        whole.emplace(wholeRenderer.get(),
                      SdlRenderer::Folders{std::filesystem::path(LUMORA_GENERATED_DIR) / "pictures",
                                           std::filesystem::path(LUMORA_DATA_DIR) / "fonts"},
                      platform.notice, platform.ads, platform.application.platformTexts(), platform.log);
        whole->SetPartialRedraw(false);
        RegisterScreens(engine, data);
    }
    ~TwoWays() { Global = GlobalState{}; }

    // One frame, drawn both ways; false (with a failure) when they differ.
    bool Frame(const FrameInput& input = {}) {
        engine.RunFrame(kFrame, input);
        whole->Draw(*engine.currentScene());
        ++frames;
        if (!platform.renderer.presentedLastFrame()) return true;
        ++drawn;
        const long all = static_cast<long>(partsScreen->w) * partsScreen->h;
        if (platform.renderer.pixelsDrawnLast() < all) ++partial;
        for (int y = 0; y < partsScreen->h; ++y) {
            const auto* a = static_cast<const Uint8*>(partsScreen->pixels) + y * partsScreen->pitch;
            const auto* b = static_cast<const Uint8*>(wholeScreen->pixels) + y * wholeScreen->pitch;
            if (std::memcmp(a, b, static_cast<std::size_t>(partsScreen->w) * 4) != 0) {
                int x = 0;
                while (std::memcmp(a + x * 4, b + x * 4, 4) == 0) ++x;
                int last = partsScreen->w - 1;
                while (std::memcmp(a + last * 4, b + last * 4, 4) == 0) --last;
                Uint32 pa = 0;
                Uint32 pb = 0;
                std::memcpy(&pa, a + x * 4, 4);
                std::memcpy(&pb, b + x * 4, 4);
                ADD_FAILURE() << "frame " << frames << " differs in row " << y << " from x " << x << " to " << last
                              << ": " << std::hex << pa << " drawn in parts, " << pb << " whole; "
                              << platform.renderer.pixelsDrawnLast();
                return false;
            }
        }
        return true;
    }
    bool Frames(int count) {
        for (int i = 0; i < count; ++i) {
            if (!Frame()) return false;
        }
        return true;
    }
    bool Press(const std::string& binding) {
        Button* button = testing::FindButton(*engine.currentScene(), binding);
        if (!button) ADD_FAILURE() << "no control is bound to " << binding;
        return button && Frame(FrameInput{false, {PressEvent{RefTo(*button)}}}) && Frames(20);
    }
    bool Touch(const Ref<Tile>& tile) { return tile && Frame(FrameInput{false, {TouchEvent{tile->imageTileButton}}}); }

    GameData data;
    TempDir folder;
    SdlHandle<SDL_Surface> partsScreen;
    SdlHandle<SDL_Surface> wholeScreen;
    SdlHandle<SDL_Renderer> partsRenderer;
    SdlHandle<SDL_Renderer> wholeRenderer;
    SdlPlatform platform;
    Engine engine;
    std::optional<SdlRenderer> whole;
    int frames = 0;
    int drawn = 0;
    int partial = 0;
};

// Pulses, swaps, bursts, falls, the score, panels opening and the glow
// switched on and off, in a window of the game's shape and in two with
// bars: every frame drawn in parts equals the frame drawn whole.
TEST(PartialRedraw, EveryFrameDrawnInPartsEqualsTheFrameDrawnWhole) {
    ASSERT_TRUE(Session().ok()) << Session().error();
    struct Size {
        int width, height;
    };
    for (const Size size : {Size{518, 921}, Size{401, 600}, Size{360, 900}}) {
        SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
        TwoWays run(size.width, size.height);
        ASSERT_TRUE(run.Frames(2));
        ASSERT_TRUE(run.Press("PreloadScene_FirstStart_PrivacyPolicy.Button_AcceptPrivacyPolicy"));
        ASSERT_TRUE(run.Frames(10));
        ASSERT_TRUE(run.Press("Canvas_MainMenu.Button_NewGame"));
        ASSERT_TRUE(run.Press(BindingName("Canvas_Panel_NewGame.Button_Check_Mode", 1)));
        ASSERT_TRUE(run.Press("Canvas_Panel_NewGame.Button_Play_NewGame"));
        // The hint pulses after seven idle seconds.
        for (int i = 0; i < 20 * 30 && !(Global.tileForPossibleMove1 && Global.tileForPossibleMove1->isHintTile); ++i) {
            ASSERT_TRUE(run.Frame());
        }
        ASSERT_TRUE(Global.tileForPossibleMove1 && Global.tileForPossibleMove1->isHintTile);
        ASSERT_TRUE(run.Frames(30)) << "the hint pulses";
        // The hinted swap: it bursts, the tiles fall, the score grows.
        for (int move = 0; move < 2; ++move) {
            const Ref<Tile> first = Global.tileForPossibleMove1;
            const Ref<Tile> second = Global.tileForPossibleMove2;
            ASSERT_TRUE(run.Touch(first));
            ASSERT_TRUE(run.Touch(second));
            ASSERT_TRUE(run.Frames(90));
        }
        // The same with the glow on, then off again.
        for (int glow = 0; glow < 2; ++glow) {
            ASSERT_TRUE(run.Press("Canvas_GameProcess_Pause.Button_Pause"));
            ASSERT_TRUE(run.Press("Canvas_MainMenu.Button_Options"));
            ASSERT_TRUE(run.Press("Canvas_Options.Button_Lumora_On_Off"));
            ASSERT_TRUE(run.Press("Canvas_Options.Button_Back"));
            ASSERT_TRUE(run.Press("Canvas_MainMenu_Continue.Button_MainMenu_Continue"));
            const auto* light = run.engine.currentScene()->Find("VolumeLumora")->FindComponent<GlowVolume>();
            ASSERT_EQ(light->isGlobal && light->weight > 0, glow == 0);
            const Ref<Tile> first = Global.tileForPossibleMove1;
            const Ref<Tile> second = Global.tileForPossibleMove2;
            ASSERT_TRUE(run.Touch(first));
            ASSERT_TRUE(run.Touch(second));
            ASSERT_TRUE(run.Frames(90));
        }
        EXPECT_GT(run.partial * 2, run.drawn) << "most frames were drawn in parts";
        EXPECT_GT(run.partial, 60);
        EXPECT_GT(run.platform.renderer.stretchesKept(), 0u) << "the tiles' stretches were kept";
    }
}

}  // namespace
}  // namespace lumora
