// The game session: a front-end's screen pixels reach the reference layout
// through one letterbox, scripted presses are taps through it, and the
// frame step's after-frame work follows every frame.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "TestWorld.h"
#include "engine/GameSession.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"

namespace lumora {
namespace {

using testing::TestWorld;

// Two buttons in the reference layout, one a row above the other; "Later"
// stays hidden until the test shows it.
void BuildButtons(Scene& s, std::vector<std::string>& pressed) {
    GameObject& canvas = s.CreateObject("Canvas");
    UiRect::Fill(canvas);
    const auto button = [&](const char* name, float y) -> GameObject& {
        GameObject& object = canvas.AddChild(name);
        UiRect::Box(object, {0, 0}, {400, 200}, {540, y});
        auto& b = object.AddComponent<Button>();
        b.target = RefTo<Graphic>(object.AddComponent<Image>());
        b.onClick.push_back({std::string("Test.") + name, [&pressed, name] { pressed.push_back(name); }});
        return object;
    };
    button("First", 500);
    button("Later", 1500).SetShown(false);
}

struct Buttons {
    std::vector<std::string> pressed;
    TestWorld world{[this](Scene& s) { BuildButtons(s, pressed); }};
    GameSession& session = world.session;
    Buttons() { world.Frames(1); }
};

TEST(GameSession, EveryScreenReachesTheLayoutThroughOneLetterbox) {
    struct Case {
        ScreenSize screen;
        Vec2 firstCentre;  // the centre of "First" (540, 500) on that screen
        Vec2 outside;      // a point of the screen's bars or beyond the layout
    };
    const std::vector<Case> cases{
        {{1080, 1920}, {540, 500}, {540, 1930}},
        {{540, 960}, {270, 250}, {270, 961}},
        {{1920, 1080}, {959.75f, 281.25f}, {100, 281.25f}},  // landscape: bars left and right
        {{800, 800}, {400, 208.33f}, {100, 208.33f}},
        {{1080, 2340}, {540, 710}, {540, 100}},            // a taller phone: bars above and below
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.screen.width) + "x" + std::to_string(c.screen.height));
        Buttons game;
        game.session.SetScreen(c.screen);
        const Vec2 centre = game.session.ToScreen({540, 500});
        EXPECT_NEAR(centre.x, c.firstCentre.x, 0.01f);
        EXPECT_NEAR(centre.y, c.firstCentre.y, 0.01f);
        const Vec2 back = game.session.ToReference(centre);
        EXPECT_NEAR(back.x, 540, 1e-3f);
        EXPECT_NEAR(back.y, 500, 1e-3f);

        game.session.Tap(c.outside);
        game.world.Frames(1);
        EXPECT_TRUE(game.pressed.empty()) << "a tap outside the layout reaches nothing";
        game.session.Tap(c.firstCentre);
        game.world.Frames(1);
        EXPECT_EQ(game.pressed, std::vector<std::string>{"First"}) << "a finger on the screen";
        EXPECT_TRUE(game.session.TapControl("Test.First"));
        game.world.Frames(1);
        EXPECT_EQ(game.pressed, (std::vector<std::string>{"First", "First"})) << "a scripted tap";
    }
}

TEST(GameSession, AScriptTapsEachControlOnceItCanBeUsedAndTheGapHasPassed) {
    Buttons game;
    game.session.Script({"Test.First", "Test.Later"}, 0.5);
    EXPECT_FALSE(game.session.ScriptDone());
    game.world.Frames(1);  // the first tap is made after this frame and lands in the next
    EXPECT_TRUE(game.pressed.empty());
    game.world.Frames(1);
    EXPECT_EQ(game.pressed, std::vector<std::string>{"First"});
    game.world.Frames(30);  // a second: the gap is over, yet "Later" is hidden
    EXPECT_EQ(game.pressed, std::vector<std::string>{"First"});
    EXPECT_FALSE(game.session.ScriptDone());
    game.world.scene().Find("Later")->SetShown(true);
    game.world.Frames(2);
    EXPECT_EQ(game.pressed, (std::vector<std::string>{"First", "Later"}));
    EXPECT_TRUE(game.session.ScriptDone());
}

TEST(GameSession, NothingIsDueButWhatWaitsForAFrame) {
    Buttons game;
    const double now = game.session.engine().time();
    EXPECT_TRUE(std::isinf(game.session.NextDueTime())) << "a still screen waits for input";
    game.session.Tap({540, 500});
    EXPECT_EQ(game.session.NextDueTime(), now) << "a tap waits for its frame";
    game.world.Frames(1);
    game.session.Script({"Test.Later"}, 0);
    EXPECT_EQ(game.session.NextDueTime(), game.session.engine().time()) << "so does a scripted press";
}

TEST(GameSession, TheAfterFrameWorkFollowsEveryFrameInTheOrderAdded) {
    Buttons game;
    std::vector<std::string> done;
    game.session.AfterEachFrame([&] { done.push_back("store " + std::to_string(game.session.engine().frameCount())); });
    game.session.AfterEachFrame([&] { done.push_back("events"); });
    game.session.Press(Key::Next);
    game.world.Frames(2);
    EXPECT_EQ(done, (std::vector<std::string>{"store 2", "events", "store 3", "events"}));
    EXPECT_EQ(game.session.keys().focus(), "Test.First") << "the key focus followed the frame";
}

}  // namespace
}  // namespace lumora
