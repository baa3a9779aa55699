// The real screens drawn by SDL's software renderer into memory, played
// through the input the window delivers, saved as PNG pictures (in
// screenshots/ of the tests' build folder) and checked pixel by pixel.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <SDL_image.h>

#include "Player.h"
#include "game/board/Board.h"
#include "game/board/BoardSetup.h"
#include "game/state/Global.h"
#include "game/state/PrefKeys.h"
#include "game/tile/Tile.h"
#include "engine/Engine.h"
#include "engine/FocusFrame.h"
#include "engine/ScreenLayout.h"
#include "engine/GameSession.h"
#include "engine/ScreenControls.h"
#include "engine/media/GlowVolume.h"
#include "engine/media/SpriteRenderer.h"
#include "backends/sdl/SdlPlatform.h"
#include "backends/sdl/SdlSession.h"
#include "backends/sdl/SdlText.h"
#include "scenes/GameData.h"
#include "ui/screens/Canvas.h"

namespace lumora {
namespace {

using testing::TempDir;

constexpr int kWidth = 540;  // half the reference screen: 0.5 output pixels a reference pixel
constexpr int kHeight = 960;
constexpr float kScale = 0.5f;
constexpr double kFrame = 1.0 / 30;

const SdlSession& Session() {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    static const SdlSession session;
    return session;
}

std::filesystem::path ShotsFolder() {
    const std::filesystem::path folder = std::filesystem::current_path() / "screenshots";
    std::filesystem::create_directories(folder);
    return folder;
}

struct Rgb {
    int r, g, b;
    auto operator<=>(const Rgb&) const = default;
};

int Distance(Rgb a, Rgb b) { return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}); }

// A whole run of the game on the SDL services, its screen a surface in memory.
struct Game {
    explicit Game(const std::function<void(PrefStore&)>& seed = {}, GameData gameData = testing::LoadGameData())
        : data(std::move(gameData)),
          surface(SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888)),
          renderer(SDL_CreateSoftwareRenderer(surface.get())),
          platform(renderer.get(), {folder.path / "prefs.store", "en", LUMORA_GENERATED_DIR,
                                    std::filesystem::path(LUMORA_DATA_DIR) / "fonts"}),
          session(platform.services(), 7, {1080, 1920}) {
        Global = GlobalState{};
        session.SetScreen({kWidth, kHeight});
        if (seed) seed(platform.prefs);
        RegisterScreens(engine, data);
        Frames(1);
    }
    ~Game() { Global = GlobalState{}; }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) session.RunFrame(kFrame);
    }
    // A press of the control bound to `binding`, then time for its blink to end.
    void Press(const std::string& binding) {
        ASSERT_TRUE(session.TapControl(binding)) << "no control is bound to " << binding;
        Frames(21);
    }
    void Back() {
        session.BackKey();
        Frames(21);
    }
    bool ReachGameScreen() {
        for (int i = 0; i < 600 && scene().name() != "GameScene"; ++i) Frames(1);
        Frames(10);
        return scene().name() == "GameScene";
    }
    void PlayNewGame(int mode) {
        Press("Canvas_MainMenu.Button_NewGame");
        Press(BindingName("Canvas_Panel_NewGame.Button_Check_Mode", mode));
        Press("Canvas_Panel_NewGame.Button_Play_NewGame");
    }

    Scene& scene() { return *engine.currentScene(); }
    Canvas& canvas() { return *scene().Find("Canvas")->FindComponent<Canvas>(); }

    Rgb At(int x, int y) const {
        const auto* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
        const Uint32 p = reinterpret_cast<const Uint32*>(row)[x];
        return {static_cast<int>((p >> 16) & 0xFF), static_cast<int>((p >> 8) & 0xFF), static_cast<int>(p & 0xFF)};
    }
    std::size_t DistinctColours() const {
        std::set<Rgb> colours;
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) colours.insert(At(x, y));
        }
        return colours.size();
    }
    // The share of a reference-pixel rectangle (its middle, away from a
    // plate's rounded corners) that stands out from its most common colour.
    float Ink(const ScreenRect& r) const {
        const int left = static_cast<int>((r.x + r.width * 0.1f) * kScale);
        const int right = static_cast<int>((r.x + r.width * 0.9f) * kScale);
        const int top = static_cast<int>((r.y + r.height * 0.15f) * kScale);
        const int bottom = static_cast<int>((r.y + r.height * 0.85f) * kScale);
        std::map<Rgb, int> counts;
        for (int y = std::max(top, 0); y < std::min(bottom, kHeight); ++y) {
            for (int x = std::max(left, 0); x < std::min(right, kWidth); ++x) ++counts[At(x, y)];
        }
        if (counts.empty()) return 0;
        const Rgb back = std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) {
                             return a.second < b.second;
                         })->first;
        int ink = 0;
        int all = 0;
        for (const auto& [colour, count] : counts) {
            all += count;
            if (Distance(colour, back) > 40) ink += count;
        }
        return static_cast<float>(ink) / static_cast<float>(all);
    }
    void Save(const std::string& name) const {
        const std::filesystem::path file = ShotsFolder() / (name + ".png");
        EXPECT_EQ(IMG_SavePNG(surface.get(), file.string().c_str()), 0) << SDL_GetError();
    }

    // Every interface label with a text that is shown and not scrolled out of its view.
    template <class Visit>
    void ForEachLabel(Visit&& visit) {
        ScreenLayout(scene(), engine.screen()).ForEachShown([&](GameObject& object, const ScreenLayout::Placement& at) {
            auto* label = object.FindComponent<TextLabel>();
            if (!label || at.inWorld || label->text.empty() || !label->enabled || !label->enabledGraphic) return;
            const ScreenRect& r = at.rect;
            const ScreenRect& c = at.clip;
            const bool inView = r.x >= c.x && r.y >= c.y && r.x + r.width <= c.x + c.width &&
                                r.y + r.height <= c.y + c.height;
            if (inView) visit(*label, r);
        });
    }

    GameData data;
    TempDir folder;
    SdlHandle<SDL_Surface> surface;
    SdlHandle<SDL_Renderer> renderer;
    SdlPlatform platform;
    GameSession session;
    Engine& engine = session.engine();
};

// A caption on a plate keeps this far (reference pixels) from the plate's sides.
constexpr float kCaptionPadding = 14;

// Whether a label's text fits its rectangle as drawn: no more lines than
// its height holds, and no word wider than a line, which would be split.
std::string Overflow(SdlText& text, const TextLabel& label, const ScreenRect& rect) {
    const int size = static_cast<int>(std::lround(label.fontSize * kScale));
    const int wrap = static_cast<int>(std::floor(rect.width * kScale));
    const bool plated = label.gameObject().FindComponent<Image>() != nullptr;
    const int room = plated ? wrap - static_cast<int>(2 * kCaptionPadding * kScale) : wrap;
    const SdlText::Block block = text.Get(label.text, size, label.bold, label.align, wrap);
    if (static_cast<float>(block.height) > rect.height * kScale + 1) {
        return std::to_string(block.height) + " pixels high in " + std::to_string(rect.height * kScale);
    }
    std::size_t start = 0;
    while (start < label.text.size()) {
        const std::size_t end = std::min(label.text.find_first_of(" \n", start), label.text.size());
        const std::string word = label.text.substr(start, end - start);
        start = end + 1;
        if (word.empty()) continue;
        const int width = text.Get(word, size, label.bold, label.align, 0).width;
        if (width > room) return "\"" + word + "\" is " + std::to_string(width) + " pixels wide in " + std::to_string(room);
    }
    return {};
}

// Drawn for real: a picture of many colours, and on every label shown its
// text, within its rectangle.
void ExpectDrawn(Game& run, const std::string& what) {
    EXPECT_GT(run.DistinctColours(), 300u) << what;
    SdlText text(run.renderer.get(), std::filesystem::path(LUMORA_DATA_DIR) / "fonts", run.platform.log);
    run.ForEachLabel([&](const TextLabel& label, const ScreenRect& rect) {
        EXPECT_GT(run.Ink(rect), 0.015f) << what << ": no text drawn for \"" << label.text << "\"";
        EXPECT_EQ(Overflow(text, label, rect), "") << what << ": \"" << label.text << "\" overflows its "
                                                   << label.gameObject().name();
    });
}

void Accepted(PrefStore& prefs) { prefs.SetInt(keys::isAcceptedPrivacyPolicy, 1); }

std::function<void(PrefStore&)> AcceptedIn(const std::string& language) {
    return [language](PrefStore& prefs) {
        Accepted(prefs);
        prefs.SetString(keys::language, language);
    };
}

// The window's start: no consent panel and no banner stand-in, the banner's
// strip the plain background; brought back, both are there.
TEST(Screenshot, TheWindowShowsThePhonesConsentAndBannerOnlyWhenAsked) {
    ASSERT_TRUE(Session().ok()) << Session().error();
    for (const bool furniture : {false, true}) {
        GameData data = testing::LoadGameData();
        data.phoneFurniture = furniture;
        Game run({}, std::move(data));
        run.Frames(20);
        EXPECT_EQ(static_cast<bool>(run.scene().Find("PanelPrivacyPolicy")), furniture);
        if (furniture) run.Press("PreloadScene_FirstStart_PrivacyPolicy.Button_AcceptPrivacyPolicy");
        ASSERT_TRUE(run.ReachGameScreen()) << "furniture " << furniture;
        run.Frames(5);
        EXPECT_EQ(run.platform.ads.bannerShown(), furniture);
        EXPECT_EQ(run.platform.prefs.HasKey(keys::isAcceptedPrivacyPolicy), furniture) << "nothing asked, nothing kept";
        // Bottom left, in the banner's strip (the lowest 150 reference pixels), and above it.
        const Rgb strip = run.At(4, kHeight - 10);
        const Rgb above = run.At(4, kHeight - 100);
        if (furniture) {
            EXPECT_GT(Distance(strip, above), 4) << "the stand-in banner is drawn";
        } else {
            EXPECT_LE(Distance(strip, above), 2) << "the strip is the plain background";
            run.Save("desktop_main_menu");
        }
    }
}

TEST(Screenshot, StartUpAndMainMenu) {
    ASSERT_TRUE(Session().ok()) << Session().error();
    Game run;
    run.Frames(20);
    ASSERT_TRUE(run.scene().Find("PanelPrivacyPolicy")->IsShown());
    run.Save("startup");
    ExpectDrawn(run, "the start-up screen");

    run.Press("PreloadScene_FirstStart_PrivacyPolicy.Button_AcceptPrivacyPolicy");
    ASSERT_TRUE(run.ReachGameScreen());
    ASSERT_TRUE(run.canvas().GO_panelMainMenu->IsShown());
    run.Save("main_menu");
    ExpectDrawn(run, "the main menu");
}

// The centre of cell (x, y) in output pixels: the board is centred on world
// (0, -1), one unit a cell; the camera at (0, -1.5) sees 2 * (4 H / W + 1) units up and down.
SDL_Point CellCentre(int x, int y, int sizeX, int sizeY) {
    const float worldX = static_cast<float>(x) - static_cast<float>(sizeX - 1) / 2;
    const float worldY = -1 + static_cast<float>(y) - static_cast<float>(sizeY - 1) / 2;
    const float halfHeight = 4.0f * kHeight / kWidth + 1;
    const float pixelsPerUnit = kHeight / (2 * halfHeight);
    return {static_cast<int>(std::lround(kWidth / 2.0f + worldX * pixelsPerUnit)),
            static_cast<int>(std::lround(kHeight / 2.0f - (worldY + 1.5f) * pixelsPerUnit))};
}

// The figure colour whose hue is nearest the pixel's (a figure's shading
// darkens or lightens it, but keeps its hue).
std::size_t NearestHue(Rgb pixel, const std::vector<Rgba>& colours) {
    auto unit = [](float r, float g, float b) {
        const float length = std::sqrt(r * r + g * g + b * b) + 1e-6f;
        return std::array<float, 3>{r / length, g / length, b / length};
    };
    const auto p = unit(static_cast<float>(pixel.r), static_cast<float>(pixel.g), static_cast<float>(pixel.b));
    std::size_t best = 0;
    float bestDot = -2;
    for (std::size_t i = 0; i < colours.size(); ++i) {
        const auto c = unit(colours[i].r, colours[i].g, colours[i].b);
        const float dot = p[0] * c[0] + p[1] * c[1] + p[2] * c[2];
        if (dot > bestDot) bestDot = dot, best = i;
    }
    return best;
}

// The figure colour most of the bright pixels near `at` have: a crescent's
// middle is its cell's plate, but its horns are around it.
std::size_t FigureAround(const Game& run, SDL_Point at, const std::vector<Rgba>& colours) {
    constexpr int kReach = 12;  // output pixels: a fifth of a cell
    std::map<std::size_t, int> votes;
    for (int y = at.y - kReach; y <= at.y + kReach; ++y) {
        for (int x = at.x - kReach; x <= at.x + kReach; ++x) {
            const Rgb p = run.At(x, y);
            if (std::max({p.r, p.g, p.b}) > 110) ++votes[NearestHue(p, colours)];
        }
    }
    if (votes.empty()) return colours.size();
    return std::max_element(votes.begin(), votes.end(), [](const auto& a, const auto& b) {
               return a.second < b.second;
           })->first;
}

TEST(Screenshot, AGameInProgressShowsEveryTileInItsFigureColour) {
    ASSERT_TRUE(Session().ok()) << Session().error();
    Game run(Accepted);
    ASSERT_TRUE(run.ReachGameScreen());
    run.PlayNewGame(5);
    run.Frames(30);
    ASSERT_TRUE(Global.gamePlayIsFree);
    run.Save("game");
    ExpectDrawn(run, "the game");

    const std::vector<Rgba>& colours = Global.currentTileColors_Saturated;
    for (int y = 0; y < Global.sizeY; ++y) {
        for (int x = 0; x < Global.sizeX; ++x) {
            const SDL_Point at = CellCentre(x, y, Global.sizeX, Global.sizeY);
            const int id = Global.tileArray(x, y)->ID;
            EXPECT_EQ(FigureAround(run, at, colours), static_cast<std::size_t>(id))
                << "cell " << x << ", " << y << " at pixel " << at.x << ", " << at.y;
        }
    }
    // With the glow on, the same frame only gains light, and gains it on the board.
    auto& glow = *run.scene().Find("VolumeLumora")->FindComponent<GlowVolume>();
    const auto pixels = [&](bool on) {
        glow.isGlobal = on;
        glow.weight = 1;
        run.platform.renderer.Draw(run.scene());
        std::vector<Rgb> all;
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) all.push_back(run.At(x, y));
        }
        return all;
    };
    const std::vector<Rgb> off = pixels(false);
    const std::vector<Rgb> on = pixels(true);
    run.Save("game_glow");
    long added = 0;
    for (std::size_t i = 0; i < off.size(); ++i) {
        ASSERT_TRUE(on[i].r >= off[i].r && on[i].g >= off[i].g && on[i].b >= off[i].b) << "pixel " << i;
        added += on[i].r + on[i].g + on[i].b - off[i].r - off[i].g - off[i].b;
    }
    EXPECT_GT(added, 64L * 200) << "the figures shine";
    pixels(false);

    // The heart beside the lives, at (760, 92) of the reference screen, is drawn in red.
    const Rgb heart = run.At(380, 47);
    EXPECT_GT(heart.r, 150);
    EXPECT_LT(heart.g, 140);
}

// Every panel of the game screen, reached from the main menu by the
// player's presses, and closed again the same way.
struct PanelVisit {
    const char* name;
    std::vector<std::string> open;  // bindings to press; "back" is the back key
    const char* close;
};

const std::vector<PanelVisit> kPanels = {
    {"new_game", {"Canvas_MainMenu.Button_NewGame"}, "Canvas_Panel_NewGame.Button_Back"},
    {"best_records", {"Canvas_MainMenu.Button_BestRecords"}, "Canvas_BestRecords.Button_Back"},
    {"options", {"Canvas_MainMenu.Button_Options"}, "Canvas_Options.Button_Back"},
    {"about", {"Canvas_MainMenu.Button_About"}, "Canvas_About.Button_Back"},
    {"how_to_play", {"Canvas_HowToPlay.Button_HowToPlay"}, "Canvas_HowToPlay.Button_Back"},
    {"exit", {"back"}, "Canvas_Panel_Exit.Button_No"},
    {"paused_menu",
     {"Canvas_MainMenu.Button_NewGame", "Canvas_Panel_NewGame.Button_Play_NewGame",
      "Canvas_GameProcess_Pause.Button_Pause"},
     nullptr},
};

TEST(Screenshot, EveryPanelIsDrawnWithItsTextsInEveryLanguage) {
    ASSERT_TRUE(Session().ok()) << Session().error();
    for (const char* language : {"EN", "UA", "RU"}) {
        Game run([language](PrefStore& prefs) {
            AcceptedIn(language)(prefs);
            prefs.SetInt(keys::TotalScore(3), 12840);
        });
        ASSERT_TRUE(run.ReachGameScreen());
        for (const PanelVisit& panel : kPanels) {
            const std::string name = std::string(panel.name) + "_" + language;
            for (const std::string& binding : panel.open) {
                if (binding == "back") run.Back();
                else run.Press(binding);
            }
            run.Save(name);
            ExpectDrawn(run, name);
            if (panel.close) run.Press(panel.close);
        }
    }
}

// The out-of-moves panel in each language, with a life lost and with the
// last one gone, on a board of three by two cells whose refill leaves no
// move: the panel covers the board, whatever its size.
TEST(Screenshot, TheOutOfMovesPanelInEveryLanguage) {
    ASSERT_TRUE(Session().ok()) << Session().error();
    for (const char* language : {"EN", "UA", "RU"}) {
        for (const int lives : {3, 1}) {
            GameData data = testing::LoadGameData();
            data.game.sizeX = 3;
            data.game.sizeY = 2;
            Game run(AcceptedIn(language), std::move(data));
            ASSERT_TRUE(run.ReachGameScreen());
            run.PlayNewGame(1);
            run.platform.prefs.SetInt(keys::currentLives, lives);
            const char* rows[] = {"230", "012"};
            for (int row = 0; row < 2; ++row) {
                for (int x = 0; x < 3; ++x) Global.tileArray(x, 1 - row)->ID = rows[row][x] - '0';
            }
            Board& board = *run.canvas().board;
            board.boardSetup->SetTilesOnBoard();
            Tile& emptied = *Global.tileArray(0, 1);
            emptied.isDestroyed = true;
            emptied.sr->visible = false;
            Global.gamePlayIsFree = false;
            Global.score = 12345;
            board.CheckBoardForSpawnTiles();
            run.Frames(60);
            const std::string name = std::string(lives > 1 ? "out_of_moves_" : "game_over_") + language;
            ASSERT_TRUE(run.canvas().GO_panelEndMoves->IsShown()) << name;
            EXPECT_EQ(run.canvas().GO_text_gameOver->IsShownSelf(), lives == 1) << name;
            // The game over's score reached and its new best (the store held none).
            EXPECT_EQ(run.canvas().GO_text_newBest->IsShown(), lives == 1) << name;
            EXPECT_EQ(run.canvas().GO_text_finalScore->IsShown(), lives == 1) << name;
            if (lives == 1) {
                EXPECT_NE(run.canvas().text_finalScore->text.find("00012345"), std::string::npos) << name;
            }
            run.Save(name);
            ExpectDrawn(run, name);
        }
    }
}

}  // namespace
}  // namespace lumora

namespace lumora {
namespace {

// The key focus and the board's cursor are drawn as a gold frame, from the
// first key on, and go at the next touch.
TEST(Screenshot, TheKeyFocusAndTheBoardsCursorAreAGoldFrame) {
    ASSERT_TRUE(Session().ok()) << Session().error();
    Game run;
    run.Press("PreloadScene_FirstStart_PrivacyPolicy.Button_AcceptPrivacyPolicy");
    ASSERT_TRUE(run.ReachGameScreen());
    GameSession& session = run.session;
    const ScreenSize screen = run.engine.screen();
    const auto frame = [&](Key key) {
        session.Press(key);
        run.Frames(2);
    };
    // The middle of the frame's top bar, around a rectangle, in output pixels.
    const auto topBar = [](const ScreenRect& r) {
        return SDL_Point{static_cast<int>((r.x + r.width / 2) * kScale),
                         static_cast<int>((r.y - FocusFrame::kOutset - FocusFrame::kThickness / 2) * kScale)};
    };
    const auto gold = [&](SDL_Point p) {
        const Rgb c = run.At(p.x, p.y);
        return c.r > 230 && c.g > 170 && c.g < 230 && c.b < 110;
    };

    const ScreenRect newGame = *ScreenControls(run.scene(), screen).RectOf("Canvas_MainMenu.Button_NewGame");
    EXPECT_FALSE(gold(topBar(newGame)));
    frame(Key::Down);
    run.Save("key_focus");
    EXPECT_TRUE(gold(topBar(newGame))) << "the focus on the first button that can be pressed";

    ASSERT_TRUE(session.TapControl("Canvas_MainMenu.Button_NewGame"));
    run.Frames(21);
    EXPECT_FALSE(gold(topBar(newGame))) << "a touch hides it";
    run.Press("Canvas_Panel_NewGame.Button_Play_NewGame");
    frame(Key::Up);
    run.Save("key_cursor");
    const Vec2 cursor = *session.keys().cursor();
    const float cell = ScreenLayout(run.scene(), screen).pixelsPerUnit();
    const float edge = cursor.y - cell / 2 + FocusFrame::kThickness / 2;
    EXPECT_TRUE(gold({static_cast<int>(cursor.x * kScale), static_cast<int>(edge * kScale)}))
        << "the cursor's frame lies on its cell's edge";
}

}  // namespace
}  // namespace lumora
