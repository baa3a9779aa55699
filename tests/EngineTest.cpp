/*
 * Checks the engine's callback order, timing, removal and input, then a few widgets and the
 * component list. Nearly every test builds a scene in the lambda given to a TestWorld, runs frames
 * of a chosen length, and compares what the components reported with an exact expected sequence.
 * Components write into a journal, or a counter or vector, that is a local of the test. They hold
 * it by reference, so it is declared before the world and outlives it. Clearing the journal midway
 * limits a comparison to what happens afterwards.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "TestWorld.h"
#include "engine/ComponentList.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Scrollbar.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/TextLabel.h"

namespace lumora {
namespace {

using testing::TestWorld;

// Writes every callback it gets, with its name, into a shared journal.
class Recorder : public Component {
public:
    Recorder(std::vector<std::string>& journal, std::string tag) : journal_(journal), tag_(std::move(tag)) {}
    void OnCreate() override { Note("create"); }
    void OnFirstEnable() override { Note("firstEnable"); }
    void OnFrame() override { Note("frame"); }
    void OnFixedStep() override { Note("fixed"); }
    void OnAppPause(bool paused) override { Note(paused ? "pause" : "resume"); }
    void OnAppQuit() override { Note("quit"); }
    void Note(const std::string& what) { journal_.push_back(tag_ + "." + what); }

private:
    std::vector<std::string>& journal_;
    std::string tag_;
};

// Matches on the end of the line, so one call gathers a callback across every tag and keeps the
// journal's order: "frame" picks "a.frame" and "b.frame" but not "a.firstEnable".
std::vector<std::string> Only(const std::vector<std::string>& journal, const std::string& suffix) {
    std::vector<std::string> out;
    for (const auto& line : journal) {
        if (line.ends_with(suffix)) out.push_back(line);
    }
    return out;
}

// The child B comes right after its parent A and before C in each phase, so the walk follows the
// order in which the objects were made.
TEST(Engine, EveryCreateOfAScreenRunsBeforeAnyFirstEnable) {
    std::vector<std::string> journal;
    TestWorld world([&](Scene& s) {
        auto& a = s.CreateObject("A");
        a.AddComponent<Recorder>(journal, "a");
        a.AddChild("B").AddComponent<Recorder>(journal, "b");
        s.CreateObject("C").AddComponent<Recorder>(journal, "c");
    });
    // A frame of 1 ms is far shorter than the fixed step of 0.02 s, which keeps "fixed" lines out
    // of the expected list.
    world.Frames(1, 0.001);
    const std::vector<std::string> expected{"a.create", "b.create", "c.create",
                                            "a.firstEnable", "b.firstEnable", "c.firstEnable",
                                            "a.frame", "b.frame", "c.frame"};
    EXPECT_EQ(journal, expected);
}

TEST(Engine, HiddenObjectsGetNoFrameOrFixedStepUntilShown) {
    std::vector<std::string> journal;
    Ref<GameObject> parent;
    TestWorld world([&](Scene& s) {
        auto& p = s.CreateObject("Parent");
        p.AddChild("Child").AddComponent<Recorder>(journal, "child");
        // Hiding the parent is enough to silence the component on its child. OnCreate still runs
        // for it, while OnFirstEnable waits until the parent is shown.
        p.SetShown(false);
        parent = p.ref();
    });
    world.Frames(3, 0.05);
    EXPECT_EQ(journal, std::vector<std::string>{"child.create"});

    parent->SetShown(true);
    // The hidden frames used up 0.15 s, seven fixed steps with 0.01 s left over. Adding 0.02 s
    // makes 0.03 s, so exactly one step falls in this frame; the seven missed ones are not made up
    // for.
    world.Frames(1, 0.02);
    EXPECT_EQ(journal, (std::vector<std::string>{"child.create", "child.firstEnable", "child.fixed", "child.frame"}));
}

TEST(Engine, FixedStepsFollowAccumulatedTime) {
    std::vector<std::string> journal;
    TestWorld world([&](Scene& s) { s.CreateObject("A").AddComponent<Recorder>(journal, "a"); });
    // 0.05 s frames hold 2.5 fixed steps each: 2, 3, 2, 3 ...
    world.Frames(4, 0.05);
    EXPECT_EQ(Only(journal, "fixed").size(), 10u);
    // Fifty frames of exactly one step must not lose one to rounding.
    journal.clear();
    // The 0.2 s before this were ten whole steps, so no remainder is carried in that could hide a
    // lost step.
    world.Frames(50, 0.02);
    EXPECT_EQ(Only(journal, "fixed").size(), 50u);
}

// Stamps each entry with the engine's frame count, so a test can tell in which frame a routine
// went on and whether that came before or after OnFrame.
class Waiter : public Component {
public:
    explicit Waiter(std::vector<std::string>& journal) : journal_(journal) {}
    void OnFrame() override { journal_.push_back("frame@" + Now()); }
    void Begin(double seconds) { StartRoutine(Run(seconds)); }

private:
    // Runs up to the first co_await inside StartRoutine itself; each later part runs when the
    // engine finds that wait over.
    TimedRoutine Run(double seconds) {
        journal_.push_back("start@" + Now());
        co_await Wait(seconds);
        journal_.push_back("resumed@" + Now());
        co_await Wait(seconds);
        journal_.push_back("done@" + Now());
    }
    std::string Now() const { return std::to_string(engine().frameCount()); }
    std::vector<std::string>& journal_;
};

// Begin is called at 0.1 s, after frame 1 has finished but while the count is still 1, hence
// "start@1" with no frame in between. The first wait is due at 0.1 + 0.2 = 0.3 s, which is frame
// 3, and the second at 0.5 s, frame 5. In both frames the OnFrame entry comes first.
TEST(Engine, RoutineRunsAtOnceAndResumesAfterTheFrameCallbacks) {
    std::vector<std::string> journal;
    Waiter* waiter = nullptr;
    TestWorld world([&](Scene& s) { waiter = &s.CreateObject("W").AddComponent<Waiter>(journal); });
    world.Frames(1, 0.1);
    waiter->Begin(0.2);
    world.Frames(4, 0.1);
    const std::vector<std::string> expected{"frame@1", "start@1",   "frame@2", "frame@3",
                                            "resumed@3", "frame@4", "frame@5", "done@5"};
    EXPECT_EQ(journal, expected);
}

TEST(Engine, WaitsEndOnTheFrameThatReachesThemDespiteRounding) {
    std::vector<std::string> journal;
    Waiter* waiter = nullptr;
    TestWorld world([&](Scene& s) { waiter = &s.CreateObject("W").AddComponent<Waiter>(journal); });
    world.Frames(1);
    journal.clear();
    waiter->Begin(0.4);
    world.Frames(12);  // 12 frames of 1/30 s are 0.4 s
    // Twelve additions of 1/30 need not reach 0.4 exactly in floating point, and a strict
    // comparison could put the wait off to frame 14. The last entry would then be "frame@13",
    // because routines resume after OnFrame.
    EXPECT_EQ(journal.back(), "resumed@13");
}

// Steps of 0.05 s with a wait of zero between two of them.
class Stepper : public Component {
public:
    std::vector<double> stepTimes;
    void Begin() { StartRoutine(Run()); }

private:
    TimedRoutine Run() {
        for (int i = 0; i < 4; ++i) {
            co_await Wait(0.05);
            // Records the time of the frame in which the step resumed, not the moment the wait was
            // due: with frames of 0.03 s, a step due at 0.08 is recorded as 0.09.
            stepTimes.push_back(engine().time());
        }
        co_await Wait(0);
        stepTimes.push_back(engine().time());
    }
};

TEST(Engine, WaitsCountFromWhenThePreviousOneEndedSoLongFramesDoNotStretchARoutine) {
    Stepper* stepper = nullptr;
    TestWorld world([&](Scene& s) { stepper = &s.CreateObject("S").AddComponent<Stepper>(); });
    world.Frames(1, 0.2);
    stepper->Begin();
    // The start is at 0.2 s, so the waits are due at 0.25, 0.30, 0.35 and 0.40, and this frame
    // reaches 0.40.
    world.Frames(1, 0.2);  // all four waits end within this frame
    ASSERT_EQ(stepper->stepTimes.size(), 4u);
    EXPECT_DOUBLE_EQ(stepper->stepTimes[3], 0.4);
    world.Frames(1, 0.2);  // a wait of zero goes on in the next frame
    EXPECT_EQ(stepper->stepTimes.size(), 5u);

    // With short frames each step ends in the first frame past its time.
    Stepper* fine = nullptr;
    TestWorld second([&](Scene& s) { fine = &s.CreateObject("S").AddComponent<Stepper>(); });
    second.Frames(1, 0.03);
    fine->Begin();
    second.Frames(7, 0.03);  // steps due at 0.08, 0.13, 0.18, 0.23 after the start at 0.03
    // Due times round up to whole frames: 0.08 to 0.09, 0.13 to 0.15, 0.18 to 0.18 and 0.23 to
    // 0.24. Were each wait counted from the frame that resumed the routine, the error would add up
    // and give frames 3, 5, 7 and 9.
    const std::vector<int> frames{3, 5, 6, 8};
    for (std::size_t i = 0; i < 4; ++i) EXPECT_NEAR(fine->stepTimes[i], 0.03 * frames[i], 1e-9) << i;
}

TEST(Engine, RemovalEndsRoutinesAndCallbacksAndTurnsReferencesGone) {
    std::vector<std::string> journal;
    Waiter* waiter = nullptr;
    Ref<GameObject> object;
    TestWorld world([&](Scene& s) {
        auto& w = s.CreateObject("W");
        w.AddChild("Inner");
        waiter = &w.AddComponent<Waiter>(journal);
        object = w.ref();
    });
    world.Frames(1, 0.1);
    // Leaves a routine waiting, so that the removal has one to end. It would otherwise resume in
    // the next frame and write to the journal.
    waiter->Begin(0.1);
    // Taken while the component is alive; after the removal the plain pointer must not be used,
    // whereas a Ref can still be asked whether its target exists.
    Ref<Waiter> component = RefTo(*waiter);
    Ref<GameObject> inner = world.scene().Find("Inner");
    ASSERT_TRUE(component && inner);

    // Takes the child "Inner" and the components along with the object, and the references turn
    // false without a frame having to run.
    world.scene().Remove(object);
    EXPECT_FALSE(object);
    EXPECT_FALSE(component);
    EXPECT_FALSE(inner);
    // A reference whose target is gone compares equal to one that was never set.
    EXPECT_EQ(component, Ref<Waiter>());
    EXPECT_FALSE(world.scene().Find("W"));
    journal.clear();
    world.Frames(3, 0.1);
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(world.engine.routines().size(), 0u);
    world.scene().Remove(object);  // removing what is gone does nothing
}

// Removes another object, or itself, from inside its own OnFrame.
class Remover : public Component {
public:
    Ref<GameObject> victim;
    void OnFrame() override {
        // The victim's reference turns false on removal, so the second frame does not try again.
        // When the victim is the component's own object, nothing of this component may be touched
        // after the call.
        if (victim) scene().Remove(victim);
    }
};

// The outcome depends on order: First is made before Second, and in Self the Remover is added
// before the Recorder, so each removal comes before the Recorder's turn in the same frame.
TEST(Engine, RemovalDuringACallbackIsSafeAndTakesEffectAtOnce) {
    std::vector<std::string> journal;
    TestWorld world([&](Scene& s) {
        auto& first = s.CreateObject("First");
        auto& remover = first.AddComponent<Remover>();
        auto& second = s.CreateObject("Second");
        second.AddComponent<Recorder>(journal, "second");
        remover.victim = second.ref();
        auto& self = s.CreateObject("Self");
        self.AddComponent<Remover>().victim = self.ref();
        self.AddComponent<Recorder>(journal, "self");
    });
    world.Frames(2);
    // Both were created and first-enabled, but the removal came before their OnFrame.
    EXPECT_TRUE(Only(journal, "frame").empty());
    EXPECT_FALSE(world.scene().Find("Second"));
    EXPECT_FALSE(world.scene().Find("Self"));
}

TEST(Engine, InstantiatedTemplatesRunCreateAtOnceAndFirstEnableNextFrame) {
    std::vector<std::string> journal;
    TestWorld world([&](Scene& s) { s.CreateObject("Parent"); });
    world.Frames(1, 0.02);
    ObjectTemplate recipe{"Copy", [&](GameObject& o) { o.AddComponent<Recorder>(journal, "copy"); }};
    // OnCreate has already run when this returns, which is why the journal holds "copy.create"
    // before another frame; the other callbacks wait for that frame.
    GameObject& copy = world.scene().Instantiate(recipe, *world.scene().Find("Parent"));
    EXPECT_EQ(copy.parent()->name(), "Parent");
    EXPECT_EQ(journal, std::vector<std::string>{"copy.create"});
    world.Frames(1, 0.02);
    EXPECT_EQ(journal, (std::vector<std::string>{"copy.create", "copy.firstEnable", "copy.fixed", "copy.frame"}));
}

// A component with no work of its own, and one of a type derived from it
// that has every kind: the engine leaves the first kind out once its empty
// defaults have run, never the second.
class Quiet : public Component {};
class Busy : public Quiet {
public:
    Busy(std::vector<std::string>& journal, std::string tag, double due)
        : journal_(journal), tag_(std::move(tag)), due_(due) {}
    void OnFrame() override { journal_.push_back(tag_ + ".frame"); }
    void OnFixedStep() override { journal_.push_back(tag_ + ".fixed"); }
    // The engine's own NextDueTime is the earliest of these among shown components, so each test
    // component is given a different value to show which one won.
    double NextDueTime() const override { return due_; }

private:
    std::vector<std::string>& journal_;
    std::string tag_;
    double due_;
};

TEST(Engine, ComponentsWithoutWorkAreLeftOutAndTheRestKeepTheirTurns) {
    std::vector<std::string> journal;
    Ref<GameObject> hidden;
    TestWorld world([&](Scene& s) {
        s.CreateObject("Q1").AddComponent<Quiet>();
        s.CreateObject("A").AddComponent<Busy>(journal, "a", 50.0);
        s.CreateObject("Q2").AddComponent<Quiet>();
        auto& h = s.CreateObject("Hidden");
        h.AddComponent<Busy>(journal, "hidden", 7.0);
        h.SetShown(false);
        hidden = h.ref();
    });
    world.Frames(3, 0.02);
    // The hidden component is due earlier, at 7, but does not count while its object is hidden.
    EXPECT_EQ(world.engine.NextDueTime(), 50.0);

    // Added after the quiet type was left out, between busy ones in creation order.
    journal.clear();
    Scene& scene = world.scene();
    scene.Find("A")->AddChild("Q3").AddComponent<Quiet>();
    scene.CreateObject("B").AddComponent<Busy>(journal, "b", 9.0);
    hidden->SetShown(true);
    world.Frames(1, 0.02);
    // The hidden object was made before B, so it takes its turn between A and B although it was
    // shown only after B was added.
    EXPECT_EQ(journal, (std::vector<std::string>{"a.fixed", "hidden.fixed", "b.fixed", "a.frame", "hidden.frame",
                                                 "b.frame"}));
    EXPECT_EQ(world.engine.NextDueTime(), 7.0);

    scene.Remove(*hidden);
    world.Frames(1, 0.02);
    EXPECT_EQ(world.engine.NextDueTime(), 9.0);
    scene.Remove(scene.Find("B"));
    // Asked with no frame since the removal, so the 9 of the removed component must be gone from
    // the answer at once.
    EXPECT_EQ(world.engine.NextDueTime(), 50.0);
}

TEST(Engine, ScreensLoadOnALaterFrameAndReplaceTheCurrentOne) {
    std::vector<std::string> journal;
    TestWorld world([&](Scene& s) { s.CreateObject("Old").AddComponent<Recorder>(journal, "old"); });
    world.engine.RegisterScene("Next", [&](Scene& s) { s.CreateObject("New").AddComponent<Recorder>(journal, "new"); });
    world.Frames(1, 0.02);
    Ref<GameObject> old = world.scene().Find("Old");
    // Only asks for the change: the current scene keeps its name and objects until the next frame
    // begins.
    world.engine.LoadSceneAsync("Next");
    EXPECT_EQ(world.scene().name(), "Test");
    journal.clear();
    world.Frames(1, 0.02);
    EXPECT_EQ(world.scene().name(), "Next");
    EXPECT_FALSE(old);
    // The switch and the new scene's whole first round fit in one frame, and the old component
    // gets no callback in it.
    EXPECT_EQ(journal, (std::vector<std::string>{"new.create", "new.firstEnable", "new.fixed", "new.frame"}));
    EXPECT_EQ(world.engine.loadedScenes(), (std::vector<std::string>{"Test", "Next"}));
}

TEST(Engine, PauseAndQuitReachShownComponentsAndQuitRunsOnce) {
    std::vector<std::string> journal;
    TestWorld world([&](Scene& s) {
        s.CreateObject("A").AddComponent<Recorder>(journal, "a");
        auto& hidden = s.CreateObject("H");
        hidden.AddComponent<Recorder>(journal, "h");
        hidden.SetShown(false);
    });
    world.Frames(1, 0.02);
    journal.clear();
    world.engine.AppPause(true);
    world.engine.AppPause(false);
    world.platform.application.Quit();
    // The quit request lets the first frame finish before OnAppQuit runs, and the second frame
    // adds nothing. The direct Quit that follows must not repeat the callback.
    world.Frames(2, 0.02);
    world.engine.Quit();
    EXPECT_EQ(journal, (std::vector<std::string>{"a.pause", "a.resume", "a.fixed", "a.frame", "a.quit"}));
    EXPECT_TRUE(world.engine.HasQuit());
}

TEST(Engine, TouchesReachOnlyShownTouchableTargets) {
    int touches = 0;
    Ref<Image> image;
    TestWorld world([&](Scene& s) {
        auto& i = s.CreateObject("Tile").AddComponent<Image>();
        i.onTouch = [&] { ++touches; };
        image = RefTo(i);
    });
    world.Frames(1);
    auto touch = [&] { world.engine.RunFrame(0.02, FrameInput{false, {TouchEvent{image}}}); };
    touch();
    image->touchable = false;
    touch();
    // Made touchable again so that being hidden is the sole reason for the next touch to be
    // ignored.
    image->touchable = true;
    image->gameObject().SetShown(false);
    touch();
    EXPECT_EQ(touches, 1);
}

TEST(Widgets, SliderNotifiesOnlyWhenTheValueDiffers) {
    std::vector<float> heard;
    TestWorld world([&](Scene& s) {
        auto& slider = s.CreateObject("S").AddComponent<Slider>();
        slider.maxValue = 5;
        slider.onValueChanged = {"Test.Slide", [&](float v) { heard.push_back(v); }};
    });
    world.Frames(1);
    auto& slider = *world.scene().Find("S")->FindComponent<Slider>();
    slider.SetValue(4);    // by code
    slider.SetValue(4);    // same value: silent
    slider.SetValue(9);    // clamped to 5
    slider.SetValue(5);    // same after clamping: silent
    // A drag arrives as frame input rather than by SetValue, yet reaches the same callback.
    world.engine.RunFrame(0.02, FrameInput{false, {SlideEvent{RefTo(slider), 2.5f}}});  // a drag
    EXPECT_EQ(heard, (std::vector<float>{4, 5, 2.5f}));
}

TEST(Widgets, ScrollbarStaysWithinZeroAndOne) {
    TestWorld world([](Scene& s) { s.CreateObject("Bar").AddComponent<Scrollbar>(); });
    world.Frames(1);
    auto& bar = *world.scene().Find("Bar")->FindComponent<Scrollbar>();
    for (const auto& [set, expected] : std::vector<std::pair<float, float>>{{-0.3f, 0}, {0.4f, 0.4f}, {7, 1}}) {
        bar.SetValue(set);
        EXPECT_EQ(bar.value(), expected);
    }
}

TEST(Widgets, ButtonPressNeedsAShownTouchableTarget) {
    int presses = 0;
    TestWorld world([&](Scene& s) {
        auto& o = s.CreateObject("Button");
        auto& label = o.AddComponent<TextLabel>();
        auto& button = o.AddComponent<Button>();
        // Whether a press counts is decided by this target, so the test switches touchable on the
        // label and not on the button.
        button.target = RefTo<Graphic>(label);
        button.onClick.push_back({"Test.Button_Press", [&] { ++presses; }});
    });
    world.Frames(1);
    auto& button = *world.scene().Find("Button")->FindComponent<Button>();
    auto& label = *world.scene().Find("Button")->FindComponent<TextLabel>();
    EXPECT_TRUE(button.Press());
    label.touchable = false;
    EXPECT_FALSE(button.Press());
    label.touchable = true;
    button.gameObject().SetShown(false);
    EXPECT_FALSE(button.Press());
    EXPECT_EQ(presses, 1);
    EXPECT_TRUE(button.HasBinding("Test.Button_Press"));
}

// A new game's board is removed and made again with no frame between, as
// often as a benchmark likes: a removal outside a walk leaves the list at
// once (it used to stay there as an empty place until the next walk), and
// one inside a walk only clears its place, so the walk's order holds.
TEST(Engine, AComponentListHoldsOnlyTheLivingOnesOutsideAWalk) {
    struct Plain : Component {};
    std::array<Plain, 3> c;
    ComponentList list;
    for (Plain& p : c) list.Add(&p);
    // Builds a condition that matches one component by its address, as the three are otherwise
    // alike.
    const auto is = [](const Component& which) { return [&which](const Component& x) { return &x == &which; }; };
    list.ClearWhere(is(c[1]));
    EXPECT_EQ(list.size(), 2u);

    std::vector<const Component*> visited;
    list.ForEach(
        [&](Component& x) {
            visited.push_back(&x);
            // Runs while c[0] is being visited and clears the place of c[2] ahead of the walk,
            // which must then pass over it. With c[1] already gone, c[0] is the only one visited
            // and the only one left.
            list.ClearWhere(is(c[2]));
        },
        [](Component&) { return false; });
    EXPECT_EQ(visited, (std::vector<const Component*>{&c[0]}));
    EXPECT_EQ(list.size(), 1u) << "tidied once the walk is over";
}

}  // namespace
}  // namespace lumora
