#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <optional>
#include <string>

#include "Player.h"
#include "game/state/Global.h"
#include "game/tile/Tile.h"
#include "engine/GameSession.h"
#include "engine/media/GlowVolume.h"
#include "backends/sdl/SdlPlatform.h"
#include "backends/sdl/SdlRenderer.h"
#include "backends/sdl/SdlSession.h"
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

SdlHandle<SDL_Surface> NewScreen(int width, int height, Uint32 format) {
    return SdlHandle<SDL_Surface>(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, format));
}

// The whole game drawn twice each frame, on the SDL services: by the
// game's own renderer, in parts, and by a second renderer, whole.
struct TwoWays {
    TwoWays(int width, int height, Uint32 format)
        : data(testing::LoadGameData()),
          partsScreen(NewScreen(width, height, format)),
          wholeScreen(NewScreen(width, height, format)),
          partsRenderer(SDL_CreateSoftwareRenderer(partsScreen.get())),
          wholeRenderer(SDL_CreateSoftwareRenderer(wholeScreen.get())),
          platform(partsRenderer.get(), {folder.path / "prefs.store", "en", LUMORA_GENERATED_DIR,
                                         std::filesystem::path(LUMORA_DATA_DIR) / "fonts"}),
          session(platform.services(), 7, {1080, 1920}) {
        Global = GlobalState{};
        whole.emplace(wholeRenderer.get(),
                      SdlRenderer::Folders{std::filesystem::path(LUMORA_GENERATED_DIR) / "pictures",
                                           std::filesystem::path(LUMORA_DATA_DIR) / "fonts"},
                      platform.notice, platform.ads, platform.application.platformTexts(), platform.log);
        whole->SetPartialRedraw(false);
        session.SetScreen({width, height});
        RegisterScreens(engine, data);
    }
    ~TwoWays() { Global = GlobalState{}; }

    // One frame, drawn both ways; false (with a failure) when they differ.
    bool Frame() {
        session.RunFrame(kFrame);
        whole->Draw(*engine.currentScene());
        ++frames;
        if (!platform.renderer.presentedLastFrame()) return true;
        ++drawn;
        const long all = static_cast<long>(partsScreen->w) * partsScreen->h;
        if (platform.renderer.pixelsDrawnLast() < all) ++partial;
        // A screen without alpha has a byte of padding that shows nothing.
        const SDL_PixelFormat& format = *partsScreen->format;
        const Uint32 shown = format.Rmask | format.Gmask | format.Bmask | format.Amask;
        for (int y = 0; y < partsScreen->h; ++y) {
            const auto* a = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(partsScreen->pixels) +
                                                            y * partsScreen->pitch);
            const auto* b = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(wholeScreen->pixels) +
                                                            y * wholeScreen->pitch);
            const auto same = [&](int x) { return ((a[x] ^ b[x]) & shown) == 0; };
            int x = 0;
            while (x < partsScreen->w && same(x)) ++x;
            if (x == partsScreen->w) continue;
            int last = partsScreen->w - 1;
            while (same(last)) --last;
            ADD_FAILURE() << "frame " << frames << " differs in row " << y << " from x " << x << " to " << last
                          << ": " << std::hex << (a[x] & shown) << " drawn in parts, " << (b[x] & shown)
                          << " whole; " << std::dec << platform.renderer.pixelsDrawnLast();
            return false;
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
        const bool bound = session.TapControl(binding);
        if (!bound) ADD_FAILURE() << "no control is bound to " << binding;
        return bound && Frame() && Frames(20);
    }
    bool Touch(const Ref<Tile>& tile) {
        if (!tile) return false;
        if (tile->imageTileButton) session.TapObject(tile->imageTileButton->gameObject());
        return Frame();
    }

    GameData data;
    TempDir folder;
    SdlHandle<SDL_Surface> partsScreen;
    SdlHandle<SDL_Surface> wholeScreen;
    SdlHandle<SDL_Renderer> partsRenderer;
    SdlHandle<SDL_Renderer> wholeRenderer;
    SdlPlatform platform;
    GameSession session;
    Engine& engine = session.engine();
    std::optional<SdlRenderer> whole;
    int frames = 0;
    int drawn = 0;
    int partial = 0;
};

// Pulses, swaps, bursts, falls, the score, panels opening and the glow
// switched on and off, in a window of the game's shape and in two with
// bars: every frame drawn in parts equals the frame drawn whole, on a
// screen with alpha and on one without, as an X11 window's is.
TEST(PartialRedraw, EveryFrameDrawnInPartsEqualsTheFrameDrawnWhole) {
    ASSERT_TRUE(Session().ok()) << Session().error();
    struct Size {
        int width, height;
        Uint32 format;
    };
    for (const Size size : {Size{518, 921, SDL_PIXELFORMAT_RGB888}, Size{401, 600, SDL_PIXELFORMAT_ARGB8888},
                            Size{360, 900, SDL_PIXELFORMAT_ARGB8888}}) {
        SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height) + " " +
                     SDL_GetPixelFormatName(size.format));
        TwoWays run(size.width, size.height, size.format);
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

// With the glow on, the window keeps the game as drawn under the light and
// relights the ring around each change from it. Whatever drops or remakes
// that kept frame (the window hidden, an expose, a weaker glow, a frame
// saved whole, the glow off for a while) or is drawn over the light (a
// notice) leaves every later frame drawn in parts equal to the frame drawn whole.
TEST(PartialRedraw, WithTheGlowOnTheKeptUnlitFrameStaysTrue) {
    ASSERT_TRUE(Session().ok()) << Session().error();
    TwoWays run(401, 600, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_TRUE(run.Frames(2));
    ASSERT_TRUE(run.Press("PreloadScene_FirstStart_PrivacyPolicy.Button_AcceptPrivacyPolicy"));
    ASSERT_TRUE(run.Press("Canvas_MainMenu.Button_NewGame"));
    ASSERT_TRUE(run.Press(BindingName("Canvas_Panel_NewGame.Button_Check_Mode", 1)));
    ASSERT_TRUE(run.Press("Canvas_Panel_NewGame.Button_Play_NewGame"));
    auto* light = run.engine.currentScene()->Find("VolumeLumora")->FindComponent<GlowVolume>();
    light->isGlobal = true;
    light->weight = 0.8f;
    for (int i = 0; i < 20 * 30 && !(Global.tileForPossibleMove1 && Global.tileForPossibleMove1->isHintTile); ++i) {
        ASSERT_TRUE(run.Frame());
    }
    ASSERT_TRUE(Global.tileForPossibleMove1 && Global.tileForPossibleMove1->isHintTile);
    // The hint goes on pulsing while its timer is held back.
    const auto pulsing = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            Global.hintTimer = 0;
            if (!run.Frame()) return false;
        }
        return true;
    };
    ASSERT_TRUE(pulsing(30)) << "the hint pulses in the glow";
    SdlRenderer& renderer = run.platform.renderer;
    const std::filesystem::path capture = run.folder.path / "frame.png";
    struct Step {
        std::string what;
        std::function<bool()> act;
    };
    const std::vector<Step> steps{
        {"hidden and shown again",
         [&] {
             renderer.SetHidden(true);
             const bool same = pulsing(3);
             renderer.SetHidden(false);
             return same;
         }},
        {"exposed", [&] { return renderer.Invalidate(), true; }},
        // Shown, then fading, over the light: drawn over each frame's relit pixels.
        {"a notice over the game",
         [&] {
             run.platform.notice.Show("Link copied to the clipboard");
             return pulsing(80);
         }},
        {"a weaker glow", [&] { return light->weight = 0.5f, true; }},
        {"a frame saved whole", [&] { return renderer.CaptureNextFrame(capture), true; }},
        {"the glow off for a while",
         [&] {
             light->weight = 0;
             const bool same = pulsing(10);
             light->weight = 0.8f;
             return same;
         }},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        const int partial = run.partial;
        ASSERT_TRUE(step.act());
        ASSERT_TRUE(pulsing(30));
        EXPECT_GT(run.partial, partial + 20) << "the pulse goes on in parts";
    }
}

}  // namespace
}  // namespace lumora
