/*
 * Builds a show screen in code, without the game's own screens, and lets a few handlers drive it.
 * Loading the registered scene runs BuildDemo, which makes the camera, the glow and a DemoShow
 * before the board and the interface, because both builders write into that DemoShow. The board
 * hands over its particle effects, the interface its glow label. From then on the glow's own
 * fields are the shared state: the slider and the toggle write them, and DemoShow reads them each
 * frame to word the label.
 */
#include "app/window/DemoScene.h"

#include <array>
#include <cmath>
#include <string>

#include "engine/AdsSdk.h"
#include "engine/AndroidBridge.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/ShareSheet.h"
#include "engine/media/Camera.h"
#include "engine/media/GlowVolume.h"
#include "engine/media/ParticleEffect.h"
#include "engine/media/SpriteRenderer.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/TextLabel.h"
#include "engine/widgets/UiRect.h"

namespace lumora {

namespace {

constexpr int kBoardSize = 8;
constexpr int kFigures = 8;
// Seconds of engine time from one chosen burst to the next.
constexpr double kBurstEvery = 1.2;
// Indexed by the result of FigureAt, so it needs one colour for each of the kFigures ids.
constexpr std::array<Rgba, kFigures> kPalette{{{1.00f, 0.36f, 0.42f, 1},
                                               {1.00f, 0.63f, 0.22f, 1},
                                               {1.00f, 0.88f, 0.32f, 1},
                                               {0.40f, 0.92f, 0.52f, 1},
                                               {0.30f, 0.86f, 1.00f, 1},
                                               {0.45f, 0.56f, 1.00f, 1},
                                               {0.74f, 0.48f, 1.00f, 1},
                                               {1.00f, 0.52f, 0.86f, 1}}};
constexpr Rgba kPanel{0.15f, 0.14f, 0.29f, 0.96f};
constexpr Rgba kBar{0.10f, 0.09f, 0.21f, 0.97f};
constexpr Rgba kButton{0.36f, 0.80f, 1.0f, 1};
constexpr Rgba kInk{0.05f, 0.05f, 0.12f, 1};
constexpr Rgba kText{0.96f, 0.96f, 1.0f, 1};
constexpr Rgba kSoftText{0.80f, 0.82f, 1.0f, 0.72f};

// Gives a fixed, mixed-looking layout with no random numbers. For x = 2, y = 1 the sum is 6 + 5 +
// 2 = 13, and 13 % 8 gives figure 5. Coordinates must not be negative, or the remainder could be
// negative too and fail as an index.
int FigureAt(int x, int y) { return (x * 3 + y * 5 + (x * y) % 3) % kFigures; }

// Plays a burst on the board now and then, asks for the banner and keeps
// the glow's label in step with the glow.
class DemoShow : public Component {
public:
    // Set by the builders after the component is added, so OnFrame tests these references before
    // using them.
    Ref<GlowVolume> glow;
    Ref<TextLabel> glowLabel;
    std::vector<Ref<ParticleEffect>> bursts;

    void OnFirstEnable() override {
        AdsSdk& ads = engine().ads();
        ads.Initialize("demo");
        ads.LoadAd(ads.CreateBanner("demo-banner", AdsSdk::BannerSize::FullWidth, AdsSdk::Position::Bottom),
                   ads.BuildRequest());
        // With a count of 0 the window loop switches vertical sync off, and its pacer holds the 30
        // frames a second asked for next, about 33 ms each.
        engine().application().SetVSyncCount(0);
        engine().application().SetTargetFrameRate(30);
    }
    void OnFrame() override {
        const double now = engine().time();
        // The check for an empty list also keeps Range from being asked for a pick out of zero.
        if (now >= nextBurst_ && !bursts.empty()) {
            // Counted from now, not from the missed due time, so one long step leads to a single
            // burst and not to a backlog. A burst at 0.52 puts the next at 1.72.
            nextBurst_ = now + kBurstEvery;
            const auto pick = static_cast<std::size_t>(engine().random().Range(static_cast<int>(bursts.size())));
            if (bursts[pick]) bursts[pick]->Play();
        }
        if (glow && glowLabel) {
            // Rounded, not cut off: a weight of 0.296 reads 30%, where a plain cast would give
            // 29%.
            const int percent = static_cast<int>(std::lround(glow->weight * 100));
            glowLabel->text =
                glow->isGlobal ? "Сяйво · Glow " + std::to_string(percent) + "%" : "Сяйво вимкнено · Glow off";
        }
    }

private:
    double nextBurst_ = 0.5;
};

// Labels are made untouchable because TextButton lays one over its panel, and the panel is the
// part meant to take the press.
TextLabel& Label(GameObject& object, std::string text, float size, Rgba color, TextAlign align = TextAlign::Center,
                 bool bold = false) {
    auto& label = object.AddComponent<TextLabel>();
    label.text = std::move(text);
    label.fontSize = size;
    label.color = color;
    label.align = align;
    label.bold = bold;
    label.touchable = false;
    return label;
}

Image& Panel(GameObject& object, Rgba color, bool touchable = false) {
    auto& image = object.AddComponent<Image>();
    image.color = color;
    image.touchable = touchable;
    return image;
}

void BuildBoard(Scene& scene, DemoShow& show) {
    GameObject& board = scene.CreateObject("Board");
    // Tiles sit one unit apart at 0 to 7, so this shift of (-3.5, -4.5) centres the columns on x =
    // 0 and the rows on y = -1.
    board.localPosition = {0.5f - kBoardSize * 0.5f, -0.5f - kBoardSize * 0.5f};
    for (int y = 0; y < kBoardSize; ++y) {
        for (int x = 0; x < kBoardSize; ++x) {
            GameObject& tile = board.AddChild("Tile");
            tile.localPosition = {static_cast<float>(x), static_cast<float>(y)};
            tile.AddComponent<SpriteRenderer>().sprite.name = "cell";
            GameObject& figure = tile.AddChild("Figure");
            const int id = FigureAt(x, y);
            auto& sprite = figure.AddComponent<SpriteRenderer>();
            sprite.sprite.name = "figure_" + std::to_string(id);
            sprite.color = kPalette[static_cast<std::size_t>(id)];
            auto& burst = figure.AddComponent<ParticleEffect>();
            burst.startColor = sprite.color;
            show.bursts.push_back(RefTo(burst));
            // Alpha 0 keeps the panel unseen while it still takes touches for the tile. The
            // handler holds a bare reference to the burst, so the figure has to live as long as
            // this panel can be touched.
            auto& touch = Panel(tile, {1, 1, 1, 0}, true);
            touch.onTouch = [&burst] { burst.Play(); };
        }
    }
    GameObject& score = board.AddChild("ScoreIncrease");
    score.localPosition = {3, 6};
    Label(score, "+30", 46, {1, 1, 1, 0.95f}, TextAlign::Center, true);
}

// The caption serves both as the object's name and as its text. The button's target is the panel
// behind the text, and callers fetch the Button from the returned object to add their click
// handlers.
GameObject& TextButton(GameObject& parent, const std::string& caption, Vec2 anchor, Vec2 size, Vec2 offset) {
    GameObject& object = parent.AddChild(caption);
    UiRect::Box(object, anchor, size, offset);
    auto& image = Panel(object, kButton, true);
    auto& button = object.AddComponent<Button>();
    button.target = RefTo<Graphic>(image);
    GameObject& text = object.AddChild("Text");
    Label(text, caption, 42, kInk, TextAlign::Center, true);
    return object;
}

void BuildInterface(Engine& engine, Scene& scene, DemoShow& show, GlowVolume& glow) {
    GameObject& canvas = scene.CreateObject("Canvas");
    UiRect::Fill(canvas);

    GameObject& top = canvas.AddChild("PanelTop");
    UiRect::Row(top, 0, 210);
    Panel(top, kBar);
    GameObject& score = top.AddChild("Score");
    UiRect::Row(score, 36, 80, 56);
    Label(score, "Рахунок: 1 250", 60, kText, TextAlign::Left, true);
    GameObject& mode = top.AddChild("Mode");
    UiRect::Row(mode, 120, 56, 56);
    Label(mode, "Normal · ×3 · Нормальний", 36, kSoftText, TextAlign::Left);
    GameObject& heart = top.AddChild("Heart");
    UiRect::Box(heart, {1, 0}, {84, 84}, {-190, 105});
    Panel(heart, {1, 1, 1, 1}).sprite = "heart";
    GameObject& lives = top.AddChild("Lives");
    UiRect::Box(lives, {1, 0}, {120, 84}, {-84, 105});
    Label(lives, "× 3", 54, kText, TextAlign::Left, true);

    GameObject& panel = canvas.AddChild("PanelBottom");
    UiRect::Box(panel, {0.5f, 1}, {960, 330}, {0, -340});
    Panel(panel, kPanel);
    GameObject& caption = panel.AddChild("GlowCaption");
    UiRect::Row(caption, 26, 60, 48);
    // Left empty here, since DemoShow writes the text on its frames.
    show.glowLabel = RefTo(Label(caption, "", 38, kText, TextAlign::Left));
    GameObject& sliderObject = panel.AddChild("GlowSlider");
    UiRect::Row(sliderObject, 100, 72, 48);
    auto& slider = sliderObject.AddComponent<Slider>();
    // The starting value is set before the handler is attached, so this call cannot reach the
    // handler.
    slider.SetValue(glow.weight);
    slider.onValueChanged = {"Demo.Glow", [&glow](float v) { glow.weight = v; }};

    GameObject& toggle = TextButton(panel, "Сяйво / Glow", {0.27f, 1}, {400, 100}, {0, -80});
    // Only the flag flips; the weight stays, so switching the glow on again brings back the
    // slider's strength.
    toggle.GetComponent<Button>()->onClick.push_back({"Demo.Toggle", [&glow] { glow.isGlobal = !glow.isGlobal; }});
    GameObject& share = TextButton(panel, "Share", {0.73f, 1}, {400, 100}, {0, -80});
    AndroidBridge* bridge = &engine.android();
    share.GetComponent<Button>()->onClick.push_back({"Demo.Share", [bridge] {
        ShareText(*bridge, "com.unity3d.player.UnityPlayer", "Share", "https://example.org/lumora-quorbit");
    }});
}

void BuildDemo(Scene& scene) {
    Engine& engine = scene.engine();
    GameObject& cameraObject = scene.CreateObject("Main Camera");
    const ScreenSize screen = engine.screen();
    cameraObject.localPosition = {0, -1.5f};
    // The 4 is half the board's eight columns, scaled by the screen's shape so that a narrower
    // screen gets a taller view: 1080 by 1920 gives 4 * 1.78 + 1, about 8.11. It has to change
    // along with kBoardSize.
    cameraObject.AddComponent<Camera>().orthographicSize =
        4.0f * static_cast<float>(screen.height) / static_cast<float>(screen.width) + 1;
    auto& glow = scene.CreateObject("VolumeLumora").AddComponent<GlowVolume>();
    glow.isGlobal = true;
    glow.weight = 0.6f;
    auto& show = scene.CreateObject("Show").AddComponent<DemoShow>();
    show.glow = RefTo(glow);
    BuildBoard(scene, show);
    BuildInterface(engine, scene, show, glow);
}

}  // namespace

void RegisterDemoScene(Engine& engine) {
    // Registered first, because the load finds the scene by this name.
    engine.RegisterScene("Demo", BuildDemo);
    engine.LoadSceneAsync("Demo");
}

}  // namespace lumora
