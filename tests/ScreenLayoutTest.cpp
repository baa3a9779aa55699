/*
 * Builds small scenes with a camera, world tiles and interface rectangles, then asks a
 * ScreenLayout what lies under chosen screen points. A scene is set up in a TestWorld and run for
 * one frame, and the layout is made from the scene and the screen after any further changes.
 * NameOf turns the target that At returns into a short string, so an expected hit can be written
 * as plain text. BuildScreen serves two of the tests, and its positions must stay in step with the
 * points they use.
 */
#include <gtest/gtest.h>

#include <string>

#include "TestWorld.h"
#include "engine/ScreenLayout.h"
#include "engine/media/Camera.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/TextLabel.h"

namespace lumora {
namespace {

using testing::TestWorld;

// The camera looks at (0, 0) with a half-height of 5 units: 192 pixels a
// unit on the 1080x1920 screen, the world origin at the screen's centre.
constexpr float kUnit = 192;
constexpr Vec2 kCentre{540, 960};

// Returns the new image so that ButtonWithTarget can make it the target of a button on the same
// object.
Image& TouchArea(GameObject& object, bool touchable = true) {
    auto& image = object.AddComponent<Image>();
    image.touchable = touchable;
    return image;
}

// A null parent puts the tile at the root of the scene, as the camera test does.
GameObject& Tile(Scene& s, GameObject* parent, const char* name, Vec2 at, bool touchable = true) {
    GameObject& tile = s.CreateObject(name, parent);
    tile.localPosition = at;
    TouchArea(tile, touchable);
    return tile;
}

// The row starts at top and is 100 pixels high, so the one at 400 is touched at 450 and the one at
// 520 at 570.
GameObject& ButtonWithTarget(GameObject& parent, const char* name, float top, bool targetTouchable) {
    GameObject& object = parent.AddChild(name);
    UiRect::Row(object, top, 100);
    auto& button = object.AddComponent<Button>();
    button.target = RefTo<Graphic>(TouchArea(object, targetTouchable));
    return object;
}

// World tiles under the camera, then an interface drawn over them.
void BuildScreen(Scene& s) {
    // A half-height of 5 makes the screen 10 units high, and 1920 / 10 gives the 192 pixels of
    // kUnit.
    s.CreateObject("Main Camera").AddComponent<Camera>().orthographicSize = 5;
    GameObject& board = s.CreateObject("Board");
    Tile(s, &board, "TileA", {0, 0});
    Tile(s, &board, "TileB", {1, 0});
    Tile(s, &board, "Untouchable", {-1, 0}, false);
    GameObject& hidden = s.CreateObject("HiddenRow", &board);
    // The tile below stays shown itself, so a miss there proves that a hidden parent is enough.
    hidden.SetShown(false);
    Tile(s, &hidden, "UnderHidden", {0, 2});
    Tile(s, &board, "TileFar", {0, -3});

    GameObject& canvas = s.CreateObject("Canvas");
    UiRect::Fill(canvas);
    GameObject& back = canvas.AddChild("Back");
    UiRect::Row(back, 0, 300);
    TouchArea(back);
    GameObject& front = back.AddChild("Front");
    // The point (540, 150) lies in both Front and Back, while (100, 150) lies in Back alone.
    UiRect::Box(front, {0.5f, 0}, {200, 200}, {0, 150});
    TouchArea(front);

    GameObject& button = ButtonWithTarget(canvas, "Button", 400, true);
    // The icon has a touchable image but no Button of its own, so a hit on it has to be passed up
    // to the parent button.
    GameObject& icon = button.AddChild("Icon");
    UiRect::Box(icon, {0.5f, 0.5f}, {80, 80});
    TouchArea(icon);
    GameObject& caption = button.AddChild("Caption");
    caption.AddComponent<TextLabel>().text = "Play";  // a caption takes no touch of its own
    ButtonWithTarget(canvas, "DeadButton", 520, false);

    GameObject& slider = canvas.AddChild("Slider");
    UiRect::Row(slider, 640, 80, 100);
    slider.AddComponent<Slider>();

    GameObject& overlay = canvas.AddChild("Overlay");
    // Centred on the spot where TileB appears, one unit right of the screen's centre at (732,
    // 960), so the two compete for the same point.
    UiRect::Box(overlay, {0, 0}, {kUnit, kUnit}, {kCentre.x + kUnit, kCentre.y});
    TouchArea(overlay);
}

// A button comes first and is followed by the image that took the touch, as in
// "button:Button/Icon". A slider is named without its image, and an empty string means nothing was
// hit.
std::string NameOf(const ScreenLayout::Target& target) {
    const std::string image = target.image ? target.image->gameObject().name() : "";
    if (target.button) return "button:" + target.button->gameObject().name() + (target.image ? "/" + image : "");
    if (target.slider) return "slider:" + target.slider->gameObject().name();
    if (target.image) return image;
    return "";
}

TEST(ScreenLayout, FindsTheTopmostTargetInDrawOrder) {
    TestWorld world(BuildScreen);
    world.Frames(1);
    const ScreenLayout hits(world.scene(), world.engine.screen());
    struct Case {
        const char* what;
        Vec2 point;
        std::string expected;
    };
    // Screen y grows downwards while world y grows upwards: TileFar at world y -3 is expected at
    // 960 + 3 * 192 = 1536.
    const Case cases[] = {
        {"a world tile through the camera", kCentre, "TileA"},
        {"the tile's edge belongs to it", {kCentre.x + kUnit / 2 - 1, kCentre.y}, "TileA"},
        {"a tile lower in the world is lower on the screen", {kCentre.x, kCentre.y + 3 * kUnit}, "TileFar"},
        {"the interface covers a world tile", {kCentre.x + kUnit, kCentre.y}, "Overlay"},
        {"an untouchable tile takes nothing", {kCentre.x - kUnit, kCentre.y}, ""},
        {"a tile under a hidden parent takes nothing", {kCentre.x, kCentre.y - 2 * kUnit}, ""},
        {"a child rectangle drawn later is on top", {540, 150}, "Front"},
        {"beside the child its parent takes the touch", {100, 150}, "Back"},
        {"a picture on a button reaches the button", {540, 450}, "button:Button/Icon"},
        {"the button's own target", {20, 450}, "button:Button/Button"},
        {"a button whose target is untouchable", {20, 570}, ""},
        {"a slider", {540, 680}, "slider:Slider"},
        {"empty screen", {540, 1800}, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(NameOf(hits.At(c.point)), c.expected) << c.what;
}

TEST(ScreenLayout, WorldBoxesFollowTheCamera) {
    Ref<GameObject> camera;
    TestWorld world([&](Scene& s) {
        camera = s.CreateObject("Main Camera").ref();
        camera->AddComponent<Camera>().orthographicSize = 2.5f;  // twice the zoom: 384 px a unit
        Tile(s, nullptr, "Tile", {3, 1});
    });
    world.Frames(1);
    // The camera moves after the frame has run and before the layout is made, so the layout must
    // use the camera's present position, not the one of the last frame.
    camera->localPosition = {3, 1};
    const ScreenLayout centred(world.scene(), world.engine.screen());
    EXPECT_EQ(NameOf(centred.At(kCentre)), "Tile");
    // Half a tile is now 192 pixels, so 190 from the centre is still inside and 194 is outside.
    EXPECT_EQ(NameOf(centred.At({kCentre.x + 190, kCentre.y - 190})), "Tile");
    EXPECT_EQ(NameOf(centred.At({kCentre.x + 194, kCentre.y})), "");
    EXPECT_TRUE(centred.At(kCentre).inWorld);
}

TEST(ScreenLayout, HidingAControlOrItsParentTakesItOutAtOnce) {
    TestWorld world(BuildScreen);
    world.Frames(1);
    Scene& s = world.scene();
    // No frame runs between these changes and the new layout, which is what "at once" means here.
    s.Find("Front")->SetShown(false);
    s.Find("Board")->SetShown(false);
    // The target graphic alone is switched off. The Button and its icon stay, so the icon can be
    // hit without leading to the button.
    s.Find("Button")->FindComponent<Button>()->target->enabledGraphic = false;
    const ScreenLayout hits(s, world.engine.screen());
    EXPECT_EQ(NameOf(hits.At({540, 150})), "Back");
    EXPECT_EQ(NameOf(hits.At(kCentre)), "");
    // The icon still takes the touch, but the disabled button no longer answers it.
    EXPECT_EQ(NameOf(hits.At({540, 450})), "Icon");
}

}  // namespace
}  // namespace lumora
