/*
 * Lays out one small panel in a test world and sends keys to its session, checking where the focus
 * lands, what a select presses and how a slider follows Left and Right. The fixture keeps the
 * world together with the list of pressed names, and lets one frame pass after each key before it
 * reads the focus. Each test makes its own panel, so focus, slider value and presses start afresh.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestWorld.h"
#include "engine/GameSession.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Slider.h"

namespace lumora {
namespace {

using testing::TestWorld;

// A panel read as a player reads it: "Left" and "Right" share a row though
// their centres differ a little, "Wide" is below them, a slider from 0 to 5
// below that; "Hidden" and "Dimmed" cannot be used.
void BuildPanel(Scene& s, std::vector<std::string>& pressed) {
    GameObject& canvas = s.CreateObject("Canvas");
    UiRect::Fill(canvas);
    const auto button = [&](const char* name, Vec2 centre, Vec2 size) -> Button& {
        GameObject& object = canvas.AddChild(name);
        UiRect::Box(object, {0, 0}, size, centre);
        auto& b = object.AddComponent<Button>();
        b.target = RefTo<Graphic>(object.AddComponent<Image>());
        b.onClick.push_back({std::string("Panel.") + name, [&pressed, name] { pressed.push_back(name); }});
        return b;
    };
    button("Right", {800, 310}, {300, 120});  // made first, read second
    button("Left", {300, 300}, {300, 100});
    button("Wide", {540, 600}, {900, 100});
    button("Hidden", {540, 900}, {900, 100}).gameObject().SetShown(false);
    button("Dimmed", {540, 1200}, {900, 100}).target->touchable = false;
    GameObject& slider = canvas.AddChild("Slider");
    UiRect::Box(slider, {0, 0}, {900, 80}, {540, 1500});
    auto& s5 = slider.AddComponent<Slider>();
    s5.maxValue = 5;
    // 4.8 lies less than one step of 0.5 under the top, so the first Right in the slider test
    // meets the limit.
    s5.SetValue(4.8f);
    s5.onValueChanged = {"Panel.Slider_Volume", [](float) {}};
}

// The member order matters: the world's builder keeps references to the list, so the list must
// exist first, and the session is a reference into the world.
struct Panel {
    std::vector<std::string> pressed;
    TestWorld world{[this](Scene& s) { BuildPanel(s, pressed); }};
    GameSession& session = world.session;
    Panel() { world.Frames(1); }
    std::string Key(lumora::Key key) {
        session.Press(key);
        world.Frames(1);
        return session.keys().focus().value_or("none");
    }
    float SliderValue() { return world.scene().Find("Slider")->FindComponent<Slider>()->value(); }
};

TEST(KeyNavigator, TheFocusGoesInReadingOrderOverWhatCanBeUsedAndWraps) {
    Panel panel;
    EXPECT_EQ(panel.session.keys().focus(), std::nullopt);
    // Each step starts from the focus the one before left. Right on the wide button finds nothing
    // beside it and goes on to the slider below.
    const std::vector<std::pair<Key, std::string>> steps{
        {Key::Next, "Panel.Left"},  // the first key only shows the focus
        {Key::Next, "Panel.Right"},
        {Key::Down, "Panel.Wide"},
        {Key::Right, "Panel.Slider_Volume"},
        {Key::Next, "Panel.Left"},  // round to the start
        {Key::Previous, "Panel.Slider_Volume"},
        {Key::Up, "Panel.Wide"},
    };
    for (const auto& [key, focus] : steps) EXPECT_EQ(panel.Key(key), focus);
    EXPECT_TRUE(panel.pressed.empty());
    panel.Key(Key::Select);
    EXPECT_EQ(panel.pressed, std::vector<std::string>{"Wide"}) << "select taps the focused control";
}

TEST(KeyNavigator, LeftAndRightMoveAFocusedSliderByATenthWithinItsRange) {
    Panel panel;
    while (panel.Key(Key::Next) != "Panel.Slider_Volume") {}
    panel.Key(Key::Right);
    // 4.8 + 0.5 would be 5.3, so the value is held at 5; the two Lefts then give 4.5 and 4.
    EXPECT_FLOAT_EQ(panel.SliderValue(), 5.0f);
    panel.Key(Key::Left);
    panel.Key(Key::Left);
    EXPECT_FLOAT_EQ(panel.SliderValue(), 4.0f);
    EXPECT_EQ(panel.session.keys().focus(), "Panel.Slider_Volume") << "the focus stays on the slider";
    panel.session.PointerDown({10, 10});
    EXPECT_EQ(panel.session.keys().focus(), std::nullopt) << "a touch hides the focus";
}

}  // namespace
}  // namespace lumora
