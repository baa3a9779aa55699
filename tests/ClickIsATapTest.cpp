#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DrivenGame.h"
#include "TestWorld.h"
#include "engine/GameSession.h"
#include "engine/ScreenControls.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"

namespace lumora {
namespace {

using testing::TempDir;
using testing::TestWorld;

// The driver's click is a player's tap at the control's centre: in the
// About panel, a credit link scrolled out of the credits' view is not
// pressed, and what lies under its centre is.
TEST(ClickIsATap, ACreditLinkOutOfViewIsNotPressed) {
    struct Case {
        const char* scroll;  // how the credits stand when clicked
        const char* link;
        std::vector<std::string> opened;
    };
    const std::vector<Case> cases{
        {"frames 1", "Canvas_About.Link_FontDownload", {"https://dejavu-fonts.github.io/"}},
        // The last soundtrack waits below the view, where the privacy button is.
        {"frames 1", "Canvas_About.Link_DownloadSoundtrack(3)", {"https://tavrin.example/lumora-quorbit/privacy"}},
        // Forty seconds scroll the credits to their end: the font's link is above the view, over nothing.
        {"wait 40", "Canvas_About.Link_FontDownload", {}},
        {"wait 40", "Canvas_About.Link_DownloadSoundtrack(3)", {"https://tavrin.example/lumora-quorbit/music/3"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.scroll) + ", " + c.link);
        TempDir dir;
        Driven game(dir.path / "p.store");
        game.Run({"click PreloadScene_FirstStart_PrivacyPolicy.Button_AcceptPrivacyPolicy", "settle",
                  "click Canvas_MainMenu.Button_About", c.scroll, "events", std::string("click ") + c.link});
        const auto events = AskJson(game, "events");
        EXPECT_EQ(events["opened"], nlohmann::json(c.opened));
        EXPECT_EQ(events["sounds"].size(), c.opened.empty() ? 0u : 1u) << "a press plays the click";
    }
}

// Two buttons, the second laid over the first's right half, and a third
// hidden: a tap reaches only what is on top, and the focus skips the rest.
void BuildOverlap(Scene& s, std::vector<std::string>& pressed) {
    GameObject& canvas = s.CreateObject("Canvas");
    UiRect::Fill(canvas);
    const auto button = [&](const char* name, float left, float width) -> GameObject& {
        GameObject& object = canvas.AddChild(name);
        UiRect::Box(object, {0, 0}, {width, 100}, {left + width / 2, 500});
        auto& b = object.AddComponent<Button>();
        b.target = RefTo<Graphic>(object.AddComponent<Image>());
        b.onClick.push_back({std::string("Test.") + name, [&pressed, name] { pressed.push_back(name); }});
        return object;
    };
    button("Under", 100, 400);  // x 100..500, its centre at 300
    button("Over", 250, 400);   // x 250..650, over the centre of Under
    button("Hidden", 700, 200).SetShown(false);
}

TEST(ClickIsATap, ACoveredControlIsNotPressedAndTheFocusSkipsIt) {
    std::vector<std::string> pressed;
    TestWorld world([&](Scene& s) { BuildOverlap(s, pressed); });
    world.Frames(1);
    const auto tap = [&](const std::string& binding) {
        const bool found = world.session.TapControl(binding);
        world.Frames(1);
        return found;
    };
    EXPECT_TRUE(tap("Test.Under"));
    EXPECT_EQ(pressed, std::vector<std::string>{"Over"}) << "whatever is on top at the centre takes the tap";
    pressed.clear();
    EXPECT_TRUE(tap("Test.Hidden"));
    EXPECT_TRUE(pressed.empty());
    EXPECT_FALSE(tap("Test.Nobody"));

    const auto reachable = ScreenControls(world.scene(), world.engine.screen()).Reachable();
    ASSERT_EQ(reachable.size(), 1u);
    EXPECT_EQ(reachable[0].binding, "Test.Over");
}

}  // namespace
}  // namespace lumora
