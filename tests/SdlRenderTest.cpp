/*
 * Draws small scenes into memory with SDL's software renderer and checks the pixels, the log and
 * the drawing counts that result. A TestWorld builds a scene and runs a frame, the drawer of an
 * Offscreen paints it onto a surface, and the test reads that surface back. Between draws the
 * tests change components directly, to see what a single change does to the picture. The last
 * tests leave the scene out and ask the picture and text caches themselves. Each test first makes
 * sure that the shared SDL session has started, as the renderers are made after it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <fstream>

#include "TestWorld.h"
#include "engine/media/Camera.h"
#include "engine/media/GlowVolume.h"
#include "engine/media/PictureSheet.h"
#include "engine/media/ParticleEffect.h"
#include "engine/media/SpriteRenderer.h"
#include "backends/sdl/SdlAds.h"
#include "backends/sdl/SdlNotice.h"
#include "backends/sdl/SdlPictures.h"
#include "backends/sdl/SdlRenderer.h"
#include "backends/sdl/SdlSession.h"
#include "backends/sdl/SdlText.h"
#include "engine/widgets/TextLabel.h"
#include "scenes/SceneKit.h"

namespace lumora {
namespace {

using testing::TempDir;
using testing::TestWorld;

const SdlSession& Session() {
    // No display and no sound card: the software renderer draws into memory.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    static const SdlSession session;
    return session;
}

// One pixel's channels, 0 to 255, without its alpha.
struct Rgb {
    int r, g, b;
};

// A sheet of one picture, "dot", an opaque white square, and the build's plain shapes.
void WriteDotSheet(const std::filesystem::path& folder) {
    std::string error;
    const auto built =
        PictureSheet::Read(std::filesystem::path(LUMORA_GENERATED_DIR) / "pictures" / SdlPictures::kSheetFile, error);
    // An ASSERT returns from the function it stands in, so this helper has to be void.
    ASSERT_TRUE(built) << error;
    // White, so that a sprite's tint comes out as the drawn colour itself.
    std::vector<PictureSheet::Picture> pictures{{"dot", 64, 64, std::vector<std::uint32_t>(64 * 64, 0xFFFFFFFFu)}};
    for (const char* shape : {"rounded square", "disc", "soft dot"}) {
        const PictureSheet::Place* place = built->Find(shape);
        ASSERT_TRUE(place) << shape;
        // The reference holds only until the next emplace_back, which may move the vector's
        // elements, so the pixels are filled in within the same pass.
        PictureSheet::Picture& copy = pictures.emplace_back(PictureSheet::Picture{shape, place->width, place->height, {}});
        for (int y = 0; y < place->height; ++y) {
            for (int x = 0; x < place->width; ++x) copy.argb.push_back(built->At(place->x + x, place->y + y));
        }
    }
    std::filesystem::create_directories(folder);
    const std::vector<std::uint8_t> bytes = PictureSheet::Pack(pictures).Encode();
    // The stream is a temporary: it closes at the end of this statement, so the whole file is on
    // disk before a renderer looks for it.
    std::ofstream(folder / SdlPictures::kSheetFile, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// A software renderer drawing into a surface, and the SdlRenderer on it,
// with one picture, "dot": an opaque white square.
struct Offscreen {
    Offscreen(int width, int height)
        : surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888)),
          renderer(SDL_CreateSoftwareRenderer(surface.get())) {
        // The sheet has to be written before the drawer is made from its folder, which is why the
        // drawer is emplaced here and not in the initializer list.
        WriteDotSheet(folder.path / "pictures");
        drawer.emplace(renderer.get(),
                       SdlRenderer::Folders{folder.path / "pictures", std::filesystem::path(LUMORA_DATA_DIR) / "fonts"},
                       notice, ads, texts, log);
    }
    // The point must lie on the surface; nothing checks it. The pitch counts bytes and may include
    // padding, so the row is found in bytes before it is read as 32-bit pixels. A pixel 0xFFFF8000
    // gives r 255, g 128, b 0.
    Rgb At(int x, int y) const {
        const auto* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
        const Uint32 pixel = reinterpret_cast<const Uint32*>(row)[x];
        return {static_cast<int>((pixel >> 16) & 0xFF), static_cast<int>((pixel >> 8) & 0xFF),
                static_cast<int>(pixel & 0xFF)};
    }
    // Row after row from the top, so the pixel at (x, y) has the index y * width + x.
    std::vector<Rgb> Pixels() const {
        std::vector<Rgb> pixels;
        for (int y = 0; y < surface->h; ++y) {
            for (int x = 0; x < surface->w; ++x) pixels.push_back(At(x, y));
        }
        return pixels;
    }

    // The order of these members matters: they are destroyed from the last to the first, so the
    // drawer goes before the renderer it draws with, and the renderer before its surface.
    TempDir folder;
    Log log;
    SdlNotice notice;
    SdlAds ads;
    PlatformTexts texts;
    SdlHandle<SDL_Surface> surface;
    SdlHandle<SDL_Renderer> renderer;
    std::optional<SdlRenderer> drawer;
};

// The camera looks at the origin, 5 units up and down: a unit is 192
// reference pixels.
GameObject& Sprite(Scene& s, const std::string& name, Vec2 at, Rgba color, const std::string& picture = "dot") {
    GameObject& object = s.CreateObject(name);
    object.localPosition = at;
    auto& sprite = object.AddComponent<SpriteRenderer>();
    sprite.sprite.name = picture;
    sprite.color = color;
    return object;
}

// The size is half the view's height, so 10 units share the 1920 reference pixels of the full
// height, 192 to each.
void Camera5(Scene& s) { s.CreateObject("Main Camera").AddComponent<Camera>().orthographicSize = 5; }

void ExpectNear(Rgb actual, Rgb expected, int tolerance, const std::string& what) {
    EXPECT_NEAR(actual.r, expected.r, tolerance) << what;
    EXPECT_NEAR(actual.g, expected.g, tolerance) << what;
    EXPECT_NEAR(actual.b, expected.b, tolerance) << what;
}

// What lies behind the sprites within the game's area; the blends expected below are worked out
// from it.
constexpr Rgb kBackground{18, 16, 36};
// What fills the window outside the letterbox's area.
constexpr Rgb kBars{5, 5, 9};

TEST(SdlRenderer, TintedSpritesKeepTheirShapeInAnyWindow) {
    ASSERT_TRUE(Session().ok()) << Session().error();
    struct Case {
        int width, height;
        bool bars;
    };
    // The first window has the game's own 9:16 shape, the second leaves bars at the sides and the
    // third above and below. The scale is 0.1 in all three, and where there are bars the corner
    // (0, 0) lies in one.
    for (const Case c : {Case{108, 192, false}, Case{300, 192, true}, Case{108, 400, true}}) {
        const std::string size = std::to_string(c.width) + "x" + std::to_string(c.height);
        Offscreen screen(c.width, c.height);
        TestWorld world([](Scene& s) {
            Camera5(s);
            Sprite(s, "Orange", {0, 0}, {1, 0.5f, 0, 1});
            Sprite(s, "HalfBlue", {2, 0}, {0, 0, 1, 0.5f});
        });
        world.Frames(1);
        screen.drawer->Draw(world.scene());
        const Letterbox& box = screen.drawer->letterbox();
        const int cx = static_cast<int>(box.area().x + box.area().width / 2);
        const int cy = static_cast<int>(box.area().y + box.area().height / 2);
        ExpectNear(screen.At(cx, cy), {255, 128, 0}, 2, "the tint, " + size);
        // Two units are 38.4 pixels at scale 0.1, cut to 38. Half of the background {18, 16, 36}
        // and half of pure blue make {9, 8, 145.5}.
        const int blueX = cx + static_cast<int>(2 * 192 * box.scale());
        ExpectNear(screen.At(blueX, cy), {9, 8, 146}, 3, "half the blue over the background, " + size);
        ExpectNear(screen.At(cx, static_cast<int>(box.area().y) + 2), kBackground, 1, "the background, " + size);
        if (c.bars) ExpectNear(screen.At(0, 0), kBars, 1, "a bar, " + size);

        int wide = 0;
        int tall = 0;
        // Counts the orange pixels in the row and the column through the middle. The limits leave
        // out the background, the bars and the blue sprite, whose red is about 9. One unit at
        // scale 0.1 is 19.2 pixels, so 18 to 20 pass.
        for (int x = 0; x < c.width; ++x) wide += screen.At(x, cy).r > 200 && screen.At(x, cy).b < 60;
        for (int y = 0; y < c.height; ++y) tall += screen.At(cx, y).r > 200 && screen.At(cx, y).b < 60;
        EXPECT_NEAR(wide, 192 * box.scale(), 1.5) << "one unit wide, " << size;
        EXPECT_EQ(wide, tall) << "square, " << size;
    }
}

TEST(SdlRenderer, TheGlowOnlyAddsLightAroundBrightSprites) {
    ASSERT_TRUE(Session().ok()) << Session().error();
    Offscreen screen(216, 384);
    Ref<GlowVolume> glow;
    TestWorld world([&](Scene& s) {
        Camera5(s);
        Sprite(s, "Bright", {0, 0}, {1, 1, 1, 1});
        Sprite(s, "Dim", {0, 3}, {0.2f, 0.2f, 0.3f, 1});
        glow = RefTo(s.CreateObject("VolumeLumora").AddComponent<GlowVolume>());
    });
    world.Frames(1);
    // No frame runs between these draws, so the glow's settings are the only difference between
    // the pictures compared.
    auto drawWith = [&](bool global, float weight) {
        glow->isGlobal = global;
        glow->weight = weight;
        screen.drawer->Draw(world.scene());
        return screen.Pixels();
    };
    const std::vector<Rgb> off = drawWith(false, 1);
    const std::vector<Rgb> on = drawWith(true, 1);
    const std::vector<Rgb> weightless = drawWith(true, 0);

    // Light may only be added, so no channel may fall at any pixel. A global glow of weight 0 must
    // leave the same sums as one that is not global.
    for (std::size_t i = 0; i < off.size(); ++i) {
        ASSERT_GE(on[i].r, off[i].r) << "pixel " << i;
        ASSERT_GE(on[i].g, off[i].g) << "pixel " << i;
        ASSERT_GE(on[i].b, off[i].b) << "pixel " << i;
        ASSERT_EQ(weightless[i].r + weightless[i].g + weightless[i].b, off[i].r + off[i].g + off[i].b) << "pixel " << i;
    }
    auto added = [&](int x, int y) {
        const std::size_t i = static_cast<std::size_t>(y * 216 + x);
        return on[i].r + on[i].g + on[i].b - off[i].r - off[i].g - off[i].b;
    };
    // Just beside the right edges (x 127.2) of the bright and the dim sprite, and far from both.
    EXPECT_GT(added(131, 192), 12);
    // The dim sprite stands 3 units up, 115.2 pixels at scale 0.2, so its middle is at row 77. The
    // light beside it must be less than a third of that beside the bright one.
    EXPECT_LT(added(131, 77) * 3, added(131, 192));
    EXPECT_EQ(added(20, 300), 0);
}

TEST(SdlRenderer, AnUnchangedScreenIsNotDrawnAgain) {
    ASSERT_TRUE(Session().ok()) << Session().error();
    Offscreen screen(108, 192);
    Ref<GameObject> tile;
    TestWorld world([&](Scene& s) {
        Camera5(s);
        tile = Sprite(s, "Tile", {0, 0}, {1, 1, 1, 1}).ref();
        tile->AddComponent<ParticleEffect>().startColor = {0, 1, 0, 1};
    });
    // Moves the world on by a frame, draws it and tells whether the renderer presented anything.
    // The first call has no earlier picture to match, so it must.
    auto frame = [&] {
        world.Frames(1);
        screen.drawer->Draw(world.scene());
        return screen.drawer->presentedLastFrame();
    };
    EXPECT_TRUE(frame());
    EXPECT_FALSE(frame()) << "time passing alone changes nothing drawn";
    tile->FindComponent<SpriteRenderer>()->color = {1, 0, 0, 1};
    EXPECT_TRUE(frame());
    tile->localPosition = {0.5f, 0};
    EXPECT_TRUE(frame());

    auto& burst = *tile->FindComponent<ParticleEffect>();
    burst.duration = 0.5f;
    burst.Play();
    int drawn = 0;
    int greenSeen = 0;
    // The burst should take about 15 of these 30 frames, so the loop also covers the time after
    // it, when nothing more may be presented.
    for (int i = 0; i < 30; ++i) {
        drawn += frame();
        // The tile has been red since the change above and the background is dark, so neither
        // counts as green.
        for (const Rgb& p : screen.Pixels()) greenSeen += p.g > 120 && p.r < 100;
    }
    EXPECT_GE(drawn, 15) << "a running burst is drawn every frame of its half second";
    EXPECT_LE(drawn, 17) << "then the screen is at rest again";
    EXPECT_GT(greenSeen, 0) << "the particles fly in the burst's colour";
}

TEST(SdlRenderer, LabelsWrapWithinTheirRectangle) {
    ASSERT_TRUE(Session().ok()) << Session().error();
    Offscreen screen(540, 960);
    TestWorld world([](Scene& s) {
        GameObject& canvas = s.CreateObject("Canvas");
        UiRect::Fill(canvas);
        GameObject& text = canvas.AddChild("Text");
        UiRect::Box(text, {0.5f, 0.5f}, {600, 500});
        auto& label = text.AddComponent<TextLabel>();
        label.text = "Зберіть три фігури в ряд, і вони засяють";
        label.fontSize = 60;
        label.color = {1, 1, 1, 1};
    });
    world.Frames(1);
    screen.drawer->Draw(world.scene());
    // The box is 300x250 output pixels centred at (270, 480).
    int top = 960;
    // The starting values are the wrong way round on purpose: the first lit pixel replaces both,
    // and if no text is drawn the height comes out as -960 and fails.
    int bottom = 0;
    int outside = 0;
    for (int y = 0; y < 960; ++y) {
        for (int x = 0; x < 540; ++x) {
            // Skips the background, whose red is 18, and the faint edges of the letters.
            if (screen.At(x, y).r < 128) continue;
            // At scale 0.5 the box reaches 150 pixels to each side of 270 and 125 above and below
            // 480.
            const bool inside = x >= 120 && x < 420 && y >= 355 && y < 605;
            outside += !inside;
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    EXPECT_EQ(outside, 0);
    EXPECT_GT(bottom - top, 3 * 30) << "three lines or more of 30-pixel text";
    EXPECT_LT(std::abs((top + bottom) / 2 - 480), 8) << "centred vertically";
}

TEST(SdlRenderer, AButtonThatCannotBePressedOrIsNotChosenShowsItsPlateDimmed) {
    ASSERT_TRUE(Session().ok()) << Session().error();
    Offscreen screen(108, 192);
    Ref<TextLabel> caption;
    TestWorld world([&](Scene& s) {
        GameObject& canvas = s.CreateObject("Canvas");
        UiRect::Fill(canvas);
        // The caption is kept because its touchable flag and its alpha decide how strongly the
        // plate behind it shows.
        caption = RefTo(kit::ButtonLabel(canvas, "Button", {540, 960}, {600, 300}, "Test.Press", [] {},
                                         {1, 1, 1, 1}, 50, false));
    });
    world.Frames(1);
    struct Case {
        bool touchable;
        float captionAlpha;
        float plateShare;
    };
    // No case has a share of 0, so the first draw is expected to be presented.
    float lastShare = 0;
    // The plate's share is 0.35 whenever the button cannot be touched, whatever the caption's
    // alpha, and otherwise equals that alpha. The second and third cases therefore look the same,
    // and the third must not be presented.
    for (const Case c : {Case{true, 1, 1}, Case{false, 1, 0.35f}, Case{false, 0.5f, 0.35f}, Case{true, 0.5f, 0.5f},
                         Case{true, 0.35f, 0.35f}}) {
        caption->touchable = c.touchable;
        caption->color.a = c.captionAlpha;
        screen.drawer->Draw(world.scene());
        EXPECT_EQ(screen.drawer->presentedLastFrame(), c.plateShare != lastShare)
            << "a change of state alone is drawn, a frame that looks the same is not";
        lastShare = c.plateShare;
        // Lays the white plate over one background channel. With a share of 0.35 a red of 18
        // becomes 18 + 237 * 0.35 = 100.95, rounded to 101.
        const auto blend = [&](int back) {
            return static_cast<int>(std::lround(static_cast<float>(back) + static_cast<float>(255 - back) * c.plateShare));
        };
        ExpectNear(screen.At(54, 96), {blend(kBackground.r), blend(kBackground.g), blend(kBackground.b)}, 3,
                   "touchable " + std::to_string(c.touchable) + ", caption alpha " + std::to_string(c.captionAlpha));
    }
}

TEST(SdlRenderer, AMissingPictureIsARoundedSquareAndLoggedOnce) {
    ASSERT_TRUE(Session().ok()) << Session().error();
    Offscreen screen(216, 384);
    Ref<GameObject> tile;
    TestWorld world([&](Scene& s) {
        Camera5(s);
        tile = Sprite(s, "Tile", {0, 0}, {0, 1, 0, 1}, "no_such_picture").ref();
    });
    world.Frames(1);
    screen.drawer->Draw(world.scene());
    // The square spans 88.8..127.2 across and 172.8..211.2 down.
    ExpectNear(screen.At(108, 192), {0, 255, 0}, 1, "the square's middle");
    ExpectNear(screen.At(108, 174), {0, 255, 0}, 1, "the middle of its top edge");
    // This pixel is inside the square's bounds, so a plain square would be green here; only a
    // rounded corner lets the background through.
    ExpectNear(screen.At(89, 173), kBackground, 1, "its rounded corner");
    // An unchanged screen is not drawn again, so the tile is moved to make the renderer meet the
    // missing name a second time.
    tile->localPosition = {0.25f, 0};
    screen.drawer->Draw(world.scene());
    int warnings = 0;
    for (const std::string& line : screen.log.lines()) {
        warnings += line.starts_with("RENDER: ") && line.find("'no_such_picture'") != std::string::npos;
    }
    EXPECT_EQ(warnings, 1);
}

TEST(SdlRenderer, TheBannerAndTheClipboardNoticeDrawOverTheGame) {
    ASSERT_TRUE(Session().ok()) << Session().error();
    Offscreen screen(108, 192);
    TestWorld world(Camera5);
    // The length of the frame is given in seconds, so one long frame can outlast the notice.
    auto frame = [&](double dt) {
        world.Frames(1, dt);
        screen.drawer->Draw(world.scene());
    };
    frame(0.1);
    ExpectNear(screen.At(2, 186), kBackground, 1, "no banner asked for yet");
    screen.ads.LoadAd(screen.ads.CreateBanner("unit", AdsSdk::BannerSize::FullWidth, AdsSdk::Position::Bottom), {});
    frame(0.1);
    // At scale 0.1 the banner's 150 pixels are the lowest 15 rows, 177 to 191, so row 186 is in
    // the strip and row 170 above it.
    ExpectNear(screen.At(2, 186), {11, 10, 27}, 1, "the banner's strip");
    ExpectNear(screen.At(2, 170), kBackground, 1, "above the banner's 150 pixels");

    // Taken with the banner already up, so whatever differs later is the notice alone. Comparing
    // the blue channel is enough to see it come and go.
    const std::vector<Rgb> before = screen.Pixels();
    screen.notice.Show("Link copied to the clipboard");
    frame(0.1);
    EXPECT_NE(screen.Pixels().size(), 0u);
    int changed = 0;
    const std::vector<Rgb> shown = screen.Pixels();
    for (std::size_t i = 0; i < shown.size(); ++i) changed += shown[i].b != before[i].b;
    EXPECT_GT(changed, 50) << "the notice shows";
    frame(2.5);
    const std::vector<Rgb> after = screen.Pixels();
    for (std::size_t i = 0; i < after.size(); ++i) ASSERT_EQ(after[i].b, before[i].b) << "the notice is gone";
}

// The software renderer gives each picture a texture of its own when it is
// first drawn; stretched up or down, smoothly, it must look as it does
// drawn from the atlas, edges included.
TEST(SdlPictures, APictureUploadedOnFirstUseDrawsAsFromTheAtlas) {
    ASSERT_TRUE(Session().ok()) << Session().error();
    const std::filesystem::path folder = std::filesystem::path(LUMORA_GENERATED_DIR) / "pictures";
    Offscreen atlasScreen(160, 160);
    Offscreen ownScreen(160, 160);
    SdlPictures atlas(atlasScreen.renderer.get(), folder, atlasScreen.log, SdlPictures::Upload::Atlas);
    SdlPictures own(ownScreen.renderer.get(), folder, ownScreen.log, SdlPictures::Upload::EachOnFirstUse);
    for (const char* name : {"figure_3", "panel", "glow_dot"}) {
        // One target is small, odd-sized and off the corner, the other nearly fills the screen, so
        // the pictures are stretched by different amounts and in different proportions.
        for (const SDL_Rect target : {SDL_Rect{3, 5, 37, 41}, SDL_Rect{0, 0, 160, 150}}) {
            for (auto [screen, pictures] : {std::pair{&atlasScreen, &atlas}, std::pair{&ownScreen, &own}}) {
                // Both screens start from the same colour, so see-through edges blend alike and
                // nothing remains of the picture before.
                SDL_SetRenderDrawColor(screen->renderer.get(), 40, 80, 120, 255);
                SDL_RenderClear(screen->renderer.get());
                const SdlPicture picture = pictures->Get(name);
                SDL_RenderCopy(screen->renderer.get(), picture.texture, &picture.source, &target);
                // SDL may hold drawing commands back until the present, so the surfaces are read
                // only after it.
                SDL_RenderPresent(screen->renderer.get());
            }
            const std::vector<Rgb> expected = atlasScreen.Pixels();
            const std::vector<Rgb> drawn = ownScreen.Pixels();
            int differing = 0;
            for (std::size_t i = 0; i < drawn.size(); ++i) {
                differing += drawn[i].r != expected[i].r || drawn[i].g != expected[i].g || drawn[i].b != expected[i].b;
            }
            EXPECT_EQ(differing, 0) << name << " at " << target.w << "x" << target.h;
        }
    }
    EXPECT_NE(own.Get("figure_3").texture, own.Get("panel").texture) << "each picture a texture of its own";
    EXPECT_TRUE(ownScreen.log.lines().empty());
}

// Pictures are remembered by the string that asks for them: a sprite whose
// name changes in place, and askers past the memo's room, get each name's own.
TEST(SdlPictures, AskedByTheSameStringAfterItsNameChangedGivesTheNewPicture) {
    ASSERT_TRUE(Session().ok()) << Session().error();
    Offscreen screen(16, 16);
    SdlPictures pictures(screen.renderer.get(), std::filesystem::path(LUMORA_GENERATED_DIR) / "pictures", screen.log);
    const SdlPicture three = pictures.Get("figure_3");
    const SdlPicture four = pictures.Get("figure_4");
    // The checks below prove something only if the two pictures can be told apart.
    ASSERT_FALSE(three == four);
    std::string name = "figure_3";
    EXPECT_TRUE(pictures.Get(name) == three);
    name[7] = '4';  // the same string, its bytes in the same place
    EXPECT_TRUE(pictures.Get(name) == four);
    std::vector<std::string> askers(1000);
    // In the second round each string asks for the next figure: the first goes from figure_0 to
    // figure_1, the tenth from figure_9 to figure_0. An answer remembered from the first round
    // would be wrong for all of them.
    for (int round = 0; round < 2; ++round) {
        for (std::size_t i = 0; i < askers.size(); ++i) {
            askers[i] = "figure_" + std::to_string((i + round) % 10);
            ASSERT_TRUE(pictures.Get(askers[i]) == pictures.Get("figure_" + std::to_string((i + round) % 10))) << i;
        }
    }
    EXPECT_TRUE(pictures.Get(name) == four);
    EXPECT_TRUE(screen.log.lines().empty());
}

TEST(SdlText, KeepsTheTextsInUseAndDropsTheOldest) {
    ASSERT_TRUE(Session().ok()) << Session().error();
    Offscreen screen(108, 192);
    SdlText text(screen.renderer.get(), std::filesystem::path(LUMORA_DATA_DIR) / "fonts", screen.log);
    ASSERT_NE(text.Get("Рахунок", 32, true, TextAlign::Center, 0).texture, nullptr);
    // Twenty more than the cache holds, so the earliest numbers have to make way.
    const std::size_t others = SdlText::kMaxTexts + 20;
    for (std::size_t i = 0; i < others; ++i) {
        text.Get(std::to_string(i), 32, false, TextAlign::Left, 0);
        // Asking for the word after each number keeps it the most recently used, so it is never
        // the one dropped.
        text.Get("Рахунок", 32, true, TextAlign::Center, 0);
    }
    EXPECT_EQ(text.rendered(), 1 + others) << "the text used all along was drawn once";
    EXPECT_EQ(text.cachedTexts(), SdlText::kMaxTexts);
    // The number 0 was asked for once, before the others, so it is long gone and has to be
    // rendered again, which raises the count by one.
    text.Get("0", 32, false, TextAlign::Left, 0);
    EXPECT_EQ(text.rendered(), 2 + others) << "the oldest was dropped";
    EXPECT_TRUE(screen.log.lines().empty());
}

}  // namespace
}  // namespace lumora
