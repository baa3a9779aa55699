// The About panel with its credits, links and sharing; the banner; the
// button blink, the frame-rate cap and the version label.
#include <gtest/gtest.h>

#include <algorithm>

#include "Player.h"
#include "engine/ScreenControls.h"
#include "ui/about/Canvas_About.h"
#include "ui/common/ButtonClickAnimation.h"
#include "ui/common/FrameRate_Controller.h"
#include "ui/common/VersionInfo.h"

namespace lumora {
namespace {

using testing::GameScreen;

const std::string kAbout = "Canvas_MainMenu.Button_About";
const std::string kAboutBack = "Canvas_About.Button_Back";

// Frames of exactly one fixed step, so the credits move the same amount
// every frame: speed × 0.02 s.
struct AboutScreen : GameScreen {
    explicit AboutScreen(GameData gameData = testing::LoadGameData()) : GameScreen({}, std::move(gameData)) {
        dt = Engine::kFixedStep;
    }
    float Scroll() { return canvas().scrollbarAbout->value(); }
    // What the scroll value loses in one frame. It is taken from the configured speed, so the
    // tests hold when the speed changes: 0.5 would give 0.01 a frame.
    float Step() const { return data.app.speedScroolDownloads * static_cast<float>(Engine::kFixedStep); }
};

// The scroll value starts at 1 and falls towards 0. Each expectation counts whole fixed steps, so
// the test also pins down which frames move the list.
TEST(About, TheCreditsScrollOnlyWhileShownAndKeepTheirPlace) {
    AboutScreen game;
    game.Frames(50);
    EXPECT_FLOAT_EQ(game.Scroll(), 1.0f) << "hidden, the list stands still";
    game.Press(kAbout);
    game.Frames(40);
    // The frame of the opening press adds no step, because its fixed step ran while the panel was
    // still hidden. The 40 frames after it therefore make exactly 40 steps.
    EXPECT_NEAR(game.Scroll(), 1.0f - 40 * game.Step(), 1e-5f);
    game.Press(kAboutBack);  // its frame's fixed step still finds the panel shown
    const float left = game.Scroll();
    EXPECT_NEAR(left, 1.0f - 41 * game.Step(), 1e-5f);
    game.Frames(50);
    EXPECT_FLOAT_EQ(game.Scroll(), left);
    game.Press(kAbout);
    EXPECT_FLOAT_EQ(game.Scroll(), left) << "reopening starts where the list stopped";
    game.Frames(10);
    EXPECT_NEAR(game.Scroll(), left - 10 * game.Step(), 1e-5f);
}

// A drag replaces the scroll value, and the automatic movement carries on from the new place
// instead of from a position of its own.
TEST(About, ADraggedListScrollsOnFromThereAndRestsAtTheTop) {
    AboutScreen game;
    game.Press(kAbout);
    game.engine.RunFrame(game.dt, FrameInput{false, {ScrollEvent{game.canvas().scrollbarAbout, 0.5f}}});
    game.Frames(10);
    EXPECT_NEAR(game.Scroll(), 0.5f - 10 * game.Step(), 1e-5f);
    // So little is left here that ten frames use it up. The exact comparisons with 0 below then
    // require the value to stop at the end of its range and not run past it.
    game.engine.RunFrame(game.dt, FrameInput{false, {ScrollEvent{game.canvas().scrollbarAbout, 0.002f}}});
    game.Frames(10);
    EXPECT_EQ(game.Scroll(), 0.0f);
    game.Frames(100);
    EXPECT_EQ(game.Scroll(), 0.0f);
}

TEST(About, WithNoSpeedTheListStandsStill) {
    // The speed is changed in the data before the screen is built from it.
    GameData data = testing::LoadGameData();
    data.app.speedScroolDownloads = 0;
    AboutScreen game(std::move(data));
    game.Press(kAbout);
    game.Frames(100);
    EXPECT_EQ(game.Scroll(), 1.0f);
}

// Drags the credits until the control bound to `binding` stands in their
// view with nothing over it, as a player does before tapping it.
bool ScrollIntoView(GameScreen& game, const std::string& binding) {
    // Each pass looks first and drags afterwards, so a control already in view costs no drag. The
    // first pass tests the list as it stands and drags to 1, the second tests that place and drags
    // to 0.95, and so on downwards.
    for (float value = 1; value >= 0; value -= 0.05f) {
        // Built anew in each pass, since the drag of the pass before has moved the controls.
        const ScreenControls controls(game.scene(), game.engine.screen());
        const auto control = controls.Find(binding);
        const auto reachable = controls.Reachable();
        // Being found in the scene is not enough: the same control must also be among the
        // reachable ones.
        if (control && std::any_of(reachable.begin(), reachable.end(), [&](const auto& c) { return c.Is(*control); })) {
            return true;
        }
        game.engine.RunFrame(game.dt, FrameInput{false, {ScrollEvent{game.canvas().scrollbarAbout, value}}});
    }
    return false;
}

TEST(About, EachLinkOpensItsAddressAfterAClick) {
    // This game only supplies the configuration. It has to outlive the table and the loop, because
    // `app` refers into its data.
    GameScreen probe;
    const AppConfig& app = probe.data.app;
    EXPECT_EQ(app.storeAppLink, "market://details?id=com.tavrin.lumoraquorbit");
    // The numbers in the bindings count from 1 and the list from 0, so soundtrack (1) is paired
    // with at(0). A list that is too short makes at() throw, which fails the test instead of
    // reading past the end.
    const std::vector<std::pair<std::string, std::string>> links{
        {"Canvas_About.Link_FontDownload", app.fontLink},
        {"Canvas_About.Link_SoundDownload1", app.sound1Link},
        {"Canvas_About.Link_SoundDownload2", app.sound2Link},
        {"Canvas_About.Link_DownloadSoundtrack(1)", app.soundtrackLinks.at(0)},
        {"Canvas_About.Link_DownloadSoundtrack(2)", app.soundtrackLinks.at(1)},
        {"Canvas_About.Link_DownloadSoundtrack(3)", app.soundtrackLinks.at(2)},
        {"Canvas_About.Link_Logo_Site", app.siteLink},
        {"Canvas_About.Link_RateTheGame", app.storeAppLink},
        {"Canvas_About.Link_PrivacyPolicy", app.privacyPolicyLink},
    };
    for (const auto& [binding, address] : links) {
        SCOPED_TRACE(binding);
        // A fresh game for each link, so `opened` can hold just this address and the clicks start
        // from zero: one for the About button and one for the link.
        GameScreen game;
        game.Press(kAbout);
        ASSERT_TRUE(ScrollIntoView(game, binding));
        game.Press(binding);
        EXPECT_EQ(game.platform.application.opened, std::vector<std::string>{address});
        EXPECT_EQ(game.Clicks(), 2);
        EXPECT_EQ(game.Shown(), testing::Names{"PanelAbout"});
    }
}

TEST(About, OnADesktopRatingOpensTheStoresWebPage) {
    GameScreen game;
    // The same button as in the table above leads to another address once the platform reports
    // that it cannot open the store's app.
    game.platform.application.opensStoreApp = false;
    game.Press(kAbout);
    game.Press("Canvas_About.Link_RateTheGame");
    EXPECT_EQ(game.platform.application.opened, std::vector<std::string>{game.data.app.storeWebLink});
    EXPECT_EQ(game.data.app.storeWebLink, "https://play.google.com/store/apps/details?id=com.tavrin.lumoraquorbit");
}

TEST(About, ASoundtrackNumberOutsideTheListOpensNothingButClicks) {
    GameScreen game;
    game.Press(kAbout);
    const auto count = static_cast<int>(game.data.app.soundtrackLinks.size());
    // Numbers count from 1, so the range is 1 to count. With three links the values tried are 0,
    // -1 and 4, which covers both edges. The method is called directly, past the buttons.
    for (const int number : {0, -1, count + 1}) {
        SCOPED_TRACE(number);
        // One game serves all three numbers, so the count is read again before each call.
        const long clicks = game.Clicks();
        game.canvas().canvas_About->Link_DownloadSoundtrack(number);
        EXPECT_EQ(game.Clicks(), clicks + 1);
        EXPECT_TRUE(game.platform.application.opened.empty());
    }
}

TEST(About, SharingOffersExactlyTheStoreWebLink) {
    GameScreen game;
    game.Press(kAbout);
    game.Press("Canvas_About.Button_ShareTheGame");
    EXPECT_EQ(game.platform.shared,
              std::vector<std::string>{"https://play.google.com/store/apps/details?id=com.tavrin.lumoraquorbit"});
    // The literal above fixes the shared text, and this line ties it to the configured link, so
    // the two cannot drift apart unnoticed.
    EXPECT_EQ(game.platform.shared.front(), game.data.app.storeWebLink);
    EXPECT_EQ(game.Clicks(), 2);
    EXPECT_TRUE(game.platform.application.opened.empty());
}

// One identifier starts the SDK and names the banner; the screen keeps one
// banner, loaded at the bottom, whatever panels the player opens.
TEST(Banner, TheGameScreenShowsOneBannerAtTheBottomUnderTheBuildsIdentifier) {
    for (const bool test : {true, false}) {
        SCOPED_TRACE(test ? "test ads" : "live ads");
        GameData data = testing::LoadGameData();
        data.app.adsTest = test;
        // Handed over without std::move, because the expected identifier is read from `data`
        // afterwards.
        GameScreen game({}, data);
        // Opening a panel and letting frames pass gives a second banner the chance to appear,
        // which the count of one below would reveal.
        game.Press(kAbout);
        game.Frames(30);
        const HeadlessAds& ads = game.platform.ads;
        const std::string& id = test ? data.app.bannerTest : data.app.bannerReal;
        EXPECT_EQ(ads.initializedWith, id);
        EXPECT_EQ(ads.bannerAdUnit, id);
        EXPECT_EQ(ads.banners, 1);
        EXPECT_TRUE(ads.bannerAtBottom);
        EXPECT_TRUE(ads.loaded) << "a banner made after the SDK started, and loaded";
    }
}

// The blink of the options panel's left language arrow, whose label the
// game otherwise leaves alone.
struct BlinkOnOptions : GameScreen {
    BlinkOnOptions() {
        Press("Canvas_MainMenu.Button_Options");
        Frames(5);
        // The label is the button's target graphic seen as a text label, and is null for another
        // kind of graphic. The first blink test therefore asserts both pointers before using them.
        button = testing::FindButton(scene(), kArrow);
        label = dynamic_cast<TextLabel*>(button->target.get());
        blink = button->gameObject().FindComponent<ButtonClickAnimation>();
    }
    static constexpr const char* kArrow = "Canvas_Options.Button_ChoseLanguage_Left";
    Button* button = nullptr;
    TextLabel* label = nullptr;
    ButtonClickAnimation* blink = nullptr;
};

TEST(ButtonBlink, TwoPressesHalfABlinkApartEachEndWithFullAlpha) {
    BlinkOnOptions game;
    ASSERT_TRUE(game.label && game.blink);
    ASSERT_EQ(game.engine.routines().size(), 0u);
    // With 0.05 s a frame and one frame a press, the presses fall at 0 and 0.05 s, and their
    // blinks of 0.1 s end at 0.1 and 0.15 s.
    game.dt = 0.05;
    const Rgba designed = game.label->color;
    game.Press(BlinkOnOptions::kArrow);
    EXPECT_FLOAT_EQ(game.label->color.a, 0.2f);
    game.Press(BlinkOnOptions::kArrow);
    EXPECT_FLOAT_EQ(game.label->color.a, 0.2f);
    EXPECT_EQ(game.engine.routines().size(), 2u);
    game.Frames(1);  // 0.1 s after the first press
    // The first blink to end restores full alpha without regard to the second, whose own end then
    // sets the same value again.
    EXPECT_FLOAT_EQ(game.label->color.a, 1.0f);
    EXPECT_EQ(game.engine.routines().size(), 1u) << "the second blink is still waiting";
    game.Frames(1);  // 0.15 s
    EXPECT_FLOAT_EQ(game.label->color.a, 1.0f);
    EXPECT_EQ(game.engine.routines().size(), 0u);
    // The designed alpha is put in on purpose, so this compares red, green and blue alone: a blink
    // may touch nothing but the alpha.
    EXPECT_EQ((Rgba{game.label->color.r, game.label->color.g, game.label->color.b, designed.a}), designed);
}

// Two ways of switching the blink off. The first calls the blink itself with its label disabled;
// the second presses the real button with the blink component disabled. The inner block ends the
// first game before the second is built.
TEST(ButtonBlink, NoBlinkWithTheLabelOrTheBlinkDisabled) {
    {
        BlinkOnOptions game;
        game.label->enabledGraphic = false;
        game.blink->ButtonClick();
        EXPECT_FLOAT_EQ(game.label->color.a, 1.0f);
        EXPECT_EQ(game.engine.routines().size(), 0u);
    }
    BlinkOnOptions game;
    game.blink->enabled = false;
    const long clicks = game.Clicks();
    game.Press(BlinkOnOptions::kArrow);
    EXPECT_EQ(game.Clicks(), clicks + 1) << "the button itself still works";
    EXPECT_FLOAT_EQ(game.label->color.a, 1.0f);
    EXPECT_EQ(game.engine.routines().size(), 0u);
}

TEST(FrameRate, ATargetSetElsewhereIsPutBackOnTheNextFrame) {
    GameScreen game;
    HeadlessApplication& app = game.platform.application;
    EXPECT_EQ(app.TargetFrameRate(), 30);
    EXPECT_EQ(app.VSyncCount(), 0);
    // Set straight on the platform, behind the controller's back, to show that the rate is
    // enforced while the game runs and not only at the start.
    app.SetTargetFrameRate(60);
    game.Frames(1);
    EXPECT_EQ(app.TargetFrameRate(), 30);
    // The field is read again as frames run, so a new value takes effect without the component
    // being enabled anew.
    game.canvas().gameObject().FindComponent<FrameRate_Controller>()->frameRate = 45;
    game.Frames(1);
    EXPECT_EQ(app.TargetFrameRate(), 45);
}

TEST(VersionLabel, ReadsVAndTheApplicationsVersion) {
    GameScreen game;
    const VersionInfo* version = nullptr;
    // Searches the whole scene by type, so the test does not depend on which object carries the
    // label.
    game.scene().ForEachComponent([&version](Component& component) {
        if (auto* found = dynamic_cast<VersionInfo*>(&component)) version = found;
    });
    ASSERT_NE(version, nullptr);
    EXPECT_EQ(version->text_versionInfo->text, std::string("V. ") + LUMORA_VERSION);
    // Changing the language rewrites the screen's own labels, and this one must come through
    // untouched.
    game.Press("Canvas_MainMenu.Button_Options");
    game.Press("Canvas_Options.Button_ChoseLanguage_Left");
    EXPECT_EQ(version->text_versionInfo->text, std::string("V. ") + LUMORA_VERSION) << "the same in every language";
}

}  // namespace
}  // namespace lumora
