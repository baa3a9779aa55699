#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestWorld.h"
#include "engine/media/Camera.h"
#include "engine/Letterbox.h"
#include "engine/Pointer.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Scrollbar.h"
#include "engine/widgets/Slider.h"

namespace lumora {
namespace {

using testing::TestWorld;

constexpr float kUnit = 192;  // pixels a world unit under the fixture's camera
constexpr Vec2 kCentre{540, 960};

// Two neighbouring tiles in the world, a button, a slider from 0 to 10 and
// a scroll view in the interface: 400 pixels showing 1000 of content, with
// a button at the content's top and one below what the view shows.
void BuildScreen(Scene& s) {
    s.CreateObject("Main Camera").AddComponent<Camera>().orthographicSize = 5;
    for (int x = 0; x < 2; ++x) {
        GameObject& tile = s.CreateObject("Tile" + std::to_string(x));
        tile.localPosition = {static_cast<float>(x), 0};
        tile.AddComponent<Image>();
    }
    GameObject& canvas = s.CreateObject("Canvas");
    UiRect::Fill(canvas);
    GameObject& button = canvas.AddChild("Button");
    UiRect::Row(button, 100, 100);
    button.AddComponent<Button>().target = RefTo<Graphic>(button.AddComponent<Image>());
    GameObject& slider = canvas.AddChild("Slider");
    UiRect::Row(slider, 300, 100, 40);  // x 40..1040; the knob travels 90..990
    slider.AddComponent<Slider>().maxValue = 10;
    GameObject& view = canvas.AddChild("View");
    UiRect::Row(view, 1200, 400, 100);  // x 100..980, y 1200..1600
    auto& scroll = view.AddComponent<ScrollView>();
    GameObject& bar = view.AddChild("Bar");  // beside the view: the view clips only its content
    UiRect::Box(bar, {1, 0}, {14, 400}, {10, 200});
    scroll.scrollbar = RefTo(bar.AddComponent<Scrollbar>());
    scroll.viewHeight = 400;
    scroll.contentHeight = 1000;
    GameObject& content = view.AddChild("Content");
    auto& contentRect = content.AddComponent<UiRect>();
    contentRect.anchorMax = {1, 0};
    contentRect.offsetMax = {0, 1000};
    scroll.content = RefTo(contentRect);
    for (const auto& [name, top] : {std::pair{"Link", 0.0f}, std::pair{"Below", 600.0f}}) {
        GameObject& link = content.AddChild(name);
        UiRect::Row(link, top, 100, 100);
        link.AddComponent<Button>().target = RefTo<Graphic>(link.AddComponent<Image>());
    }
}

struct Fixture {
    TestWorld world{BuildScreen};
    Pointer pointer;
    Fixture() { world.Frames(1); }
    void Down(Vec2 p) { pointer.Down(world.scene(), world.engine.screen(), p); }
    void Move(Vec2 p) { pointer.Move(world.scene(), world.engine.screen(), p); }
    void Up(Vec2 p) { pointer.Up(world.scene(), world.engine.screen(), p); }

    // The frame's events as short words, e.g. "touch Tile0", "slide 5".
    std::vector<std::string> Events() {
        std::vector<std::string> words;
        for (const InputEvent& event : pointer.Take().events) {
            std::visit(
                [&](const auto& e) {
                    using E = std::decay_t<decltype(e)>;
                    const auto name = [&] { return e.target ? e.target->gameObject().name() : std::string("gone"); };
                    if constexpr (std::is_same_v<E, TouchEvent>) words.push_back("touch " + name());
                    if constexpr (std::is_same_v<E, PressEvent>) words.push_back("press " + name());
                    if constexpr (std::is_same_v<E, SlideEvent>) words.push_back("slide " + std::to_string(e.value));
                    if constexpr (std::is_same_v<E, ScrollEvent>) words.push_back("scroll " + std::to_string(e.value));
                },
                event);
        }
        return words;
    }
};

using Words = std::vector<std::string>;

TEST(Pointer, DraggingFromATileOntoItsNeighbourTouchesBoth) {
    Fixture f;
    f.Down(kCentre);
    f.Move({kCentre.x + 40, kCentre.y});         // still on the first tile
    f.Move({kCentre.x + kUnit, kCentre.y});      // onto the neighbour
    f.Move({kCentre.x + kUnit + 30, kCentre.y});  // on it still: no second touch
    f.Up({kCentre.x + kUnit + 30, kCentre.y});
    EXPECT_EQ(f.Events(), (Words{"touch Tile0", "touch Tile1"}));
    f.Move(kCentre);  // released: moving touches nothing
    EXPECT_EQ(f.Events(), Words{});
}

TEST(Pointer, AButtonIsPressedOnlyWhenReleasedOnIt) {
    Fixture f;
    f.Down({500, 150});
    f.Up({520, 160});
    EXPECT_EQ(f.Events(), (Words{"touch Button", "press Button"}));
    f.Down({500, 150});
    f.Up({500, 900});  // slid off before letting go
    EXPECT_EQ(f.Events(), (Words{"touch Button"}));
    f.Down({500, 150});
    f.pointer.Cancel();  // the window lost focus
    f.Up({500, 150});
    EXPECT_EQ(f.Events(), (Words{"touch Button"}));
}

TEST(Pointer, ASliderFollowsThePointerFromItsTrackEnds) {
    Fixture f;
    f.Down({540, 350});  // the middle of the travel
    EXPECT_EQ(f.Events(), (Words{"slide 5.000000"}));
    f.Move({0, 900});  // far left, and off the slider: it keeps the pointer
    EXPECT_EQ(f.Events(), (Words{"slide 0.000000"}));
    f.Move({315, 350});  // many moves in a frame arrive as the last one
    f.Move({990, 350});
    f.Up({990, 350});
    EXPECT_EQ(f.Events(), (Words{"slide 10.000000"}));
}

TEST(Pointer, AScrollViewsContentFollowsTheFinger) {
    Fixture f;
    f.Down({540, 1250});  // a tap on a link in the view presses it
    f.Up({540, 1250});
    EXPECT_EQ(f.Events(), (Words{"touch Link", "press Link"}));
    f.Down({540, 1250});
    f.Move({540, 1240});  // a tremble is not a drag
    EXPECT_EQ(f.Events(), (Words{"touch Link"}));
    f.Move({540, 1100});  // 150 of the 600 pixels the content can move, and off the view
    f.Up({540, 1100});
    EXPECT_EQ(f.Events(), (Words{"scroll 0.750000"})) << "a drag scrolls and presses nothing";
    f.Down({540, 1850});  // the second link lies below the view: it cannot be touched
    f.Up({540, 1850});
    EXPECT_EQ(f.Events(), Words{});
}

TEST(Pointer, TheScrollbarsHandleFollowsThePointer) {
    Fixture f;
    f.Down({990, 1200});
    EXPECT_EQ(f.Events(), (Words{"scroll 1.000000"}));
    f.Move({990, 1500});
    EXPECT_EQ(f.Events(), (Words{"scroll 0.250000"}));
}

TEST(Pointer, WindowPixelsMapOntoTheReferenceScreenThroughTheBars) {
    struct Case {
        int width, height;
        Vec2 output;
        Vec2 reference;
    };
    const Case cases[] = {
        {540, 960, {270, 480}, {540, 960}},    // the same shape, half the size
        {1000, 960, {230, 0}, {0, 0}},         // bars left and right of a 540-wide area
        {1000, 960, {770, 960}, {1080, 1920}},
        {540, 1500, {0, 270}, {0, 0}},         // bars above and below
        {540, 1500, {100, 200}, {200, -140}},  // on a bar: off the screen, touching nothing
    };
    for (const Case& c : cases) {
        const Vec2 at = Letterbox({1080, 1920}, c.width, c.height).ToReference(c.output);
        EXPECT_NEAR(at.x, c.reference.x, 0.01) << c.width << "x" << c.height;
        EXPECT_NEAR(at.y, c.reference.y, 0.01) << c.width << "x" << c.height;
    }
}

}  // namespace
}  // namespace lumora
