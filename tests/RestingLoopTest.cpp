#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <optional>
#include <vector>

#include "Player.h"
#include "TestWorld.h"
#include "app/window/RestPlan.h"
#include "game/state/Global.h"
#include "game/state/PrefKeys.h"
#include "game/tile/Tile.h"

namespace lumora {
namespace {

using testing::Program;
using testing::TempDir;

constexpr double kPeriod = 1.0 / 30;

// A wait that rests all it is asked to, with no input.
Waited SleptThrough(double seconds) { return {seconds, false}; }

// A stepped clock: frames of 1/30 s, as the window loop runs them. A loop
// that rests where it may covers the rest and the frame after it in one
// step, as the window's frame on waking does. Headless frames draw
// nothing, so the loop rests wherever the due times let it.
struct SteppedLoop {
    Program& run;
    bool rests;
    int frames = 0;

    // The engine time of the first frame after which `done` holds.
    double Until(const std::function<bool()>& done, double limit = 30) {
        while (run.engine.time() < limit) {
            double dt = kPeriod;
            if (rests) dt += Rest(run.engine.time(), run.session.NextDueTime(), kPeriod, SleptThrough);
            run.session.RunFrame(dt);
            ++frames;
            if (done()) return run.engine.time();
        }
        return -1;
    }
};

bool HintShown() {
    return Global.tileForPossibleMove1 && Global.tileForPossibleMove1->isHintTile;
}

TEST(RestingLoop, RestsUntilTheNextDueTimeOnlyAfterAFrameThatDrewNothing) {
    struct Case {
        double now, due;
        bool drew;
        double rest;
    };
    const double inf = std::numeric_limits<double>::infinity();
    for (const Case c : {Case{1, 1.4, false, 0.4 - 2 * kPeriod}, Case{1, 1.4, true, 0}, Case{1, 1 + 2 * kPeriod, false, 0},
                         Case{1, 1, false, 0}, Case{1, 3, false, kLongestRest}, Case{1, inf, false, kLongestRest}}) {
        EXPECT_DOUBLE_EQ(RestSeconds(c.now, c.due, kPeriod, c.drew), c.rest) << c.now << " " << c.due;
    }
}

// The waits of one rest follow each other up to the frame before the due
// time, stop at an input, and end in a frame after kLongestRestWithoutFrame.
TEST(RestingLoop, ARestChainsItsWaitsUntilTheFrameBeforeTheDueTime) {
    struct Case {
        double due;
        int interruptedAt;  // the wait cut short, counted from 1; 0 for none
        double rested;
        int waits;
    };
    const double inf = std::numeric_limits<double>::infinity();
    for (const Case c : {Case{1.4, 0, 0.4 - 2 * kPeriod, 1}, Case{2.2, 0, 1.2 - 2 * kPeriod, 3},
                         Case{1 + 2 * kPeriod, 0, 0, 0}, Case{inf, 0, kLongestRestWithoutFrame, 8},
                         Case{inf, 2, 0.6, 2}}) {
        int waits = 0;
        const double rested = Rest(1, c.due, kPeriod, [&](double seconds) {
            ++waits;
            // An interrupted wait ends a tenth of a second in.
            return waits == c.interruptedAt ? Waited{0.1, true} : SleptThrough(seconds);
        });
        EXPECT_NEAR(rested, c.rested, 1e-9) << "due " << c.due;
        EXPECT_EQ(waits, c.waits) << "due " << c.due;
    }
}

// The loading delay, the hint and the start of the music each come on the
// same frame whether the loop rests between them or runs every frame.
TEST(RestingLoop, EveryTimerRunsOutOnTheSameFrameAsWithoutRests) {
    double loaded[2] = {};
    double hinted[2] = {};
    int frames[2] = {};
    for (const bool rests : {false, true}) {
        TempDir dir;
        {
            Log log;
            PrefStore prefs(dir.path / "prefs.store", log);
            prefs.SetInt(keys::isAcceptedPrivacyPolicy, 1);
            prefs.Flush();
        }
        Program run(dir.path / "prefs.store");
        SteppedLoop loop{run, rests};
        loaded[rests] = loop.Until([&] { return run.scene().name() == "GameScene"; });
        loop.Until([&] { return run.engine.time() > 3; });
        run.PlayNewGame(1);
        const double started = run.engine.time();
        hinted[rests] = loop.Until([] { return HintShown(); }) - started;
        frames[rests] = loop.frames;
    }
    EXPECT_NEAR(loaded[0], 1.5 + kPeriod, kPeriod);  // the screen swaps in on the frame after its load
    EXPECT_NEAR(loaded[1], loaded[0], kPeriod * 1.01);
    EXPECT_NEAR(hinted[0], 7, 2 * kPeriod);
    EXPECT_NEAR(hinted[1], hinted[0], kPeriod * 1.01);
    EXPECT_LT(frames[1] * 5, frames[0]) << "resting, the loop ran far fewer frames";
}

// What the hint tiles do, frame by frame, in a resting game: when each
// starts and stops pulsing, and how far each fades.
struct HintTrace {
    std::vector<double> starts, ends;
    float faintest[2] = {1, 1};
    std::vector<float> faintestOfEachPulse;
    bool pulsing[2] = {false, false};

    void Look(double now) {
        const Ref<Tile>* tiles[2] = {&Global.tileForPossibleMove1, &Global.tileForPossibleMove2};
        for (int i = 0; i < 2; ++i) {
            const Tile* tile = tiles[i]->get();
            const bool on = tile && tile->isHintTile;
            if (on && !pulsing[i]) starts.push_back(now);
            if (!on && pulsing[i]) {
                ends.push_back(now);
                faintestOfEachPulse.push_back(faintest[i]);
            }
            if (on) faintest[i] = std::min(faintest[i], tile->sr->color.a);
            else faintest[i] = 1;
            pulsing[i] = on;
        }
    }
};

Program& GameAtRest(TempDir& dir, std::optional<Program>& run) {
    {
        Log log;
        PrefStore prefs(dir.path / "prefs.store", log);
        prefs.SetInt(keys::isAcceptedPrivacyPolicy, 1);
        prefs.Flush();
    }
    run.emplace(dir.path / "prefs.store");
    EXPECT_TRUE(run->ReachGameScreen());
    run->PlayNewGame(4);
    return *run;
}

// A pulse's last frame and a selection's turn change nothing on screen: a
// loop that rested through them slept past the second hint tile's pulse
// and woke it with a step of seconds, so its tile never faded again and
// the next hint came seconds late.
TEST(RestingLoop, EveryHintComesAndPulsesOnTheSameFramesAsWithoutRests) {
    HintTrace traces[2];
    for (const bool rests : {false, true}) {
        TempDir dir;
        std::optional<Program> holder;
        Program& run = GameAtRest(dir, holder);
        SteppedLoop loop{run, rests};
        HintTrace& trace = traces[rests];
        loop.Until([&] {
            trace.Look(run.engine.time());
            return false;
        }, run.engine.time() + 36);
    }
    ASSERT_EQ(traces[0].starts.size(), 8u) << "four hints of two tiles in 36 s";
    for (const HintTrace& trace : traces) {
        for (const float faintest : trace.faintestOfEachPulse) EXPECT_LT(faintest, 0.5f) << "every pulse fades";
    }
    ASSERT_EQ(traces[1].starts.size(), traces[0].starts.size());
    ASSERT_EQ(traces[1].ends.size(), traces[0].ends.size());
    for (std::size_t i = 0; i < traces[0].starts.size(); ++i) {
        EXPECT_NEAR(traces[1].starts[i], traces[0].starts[i], kPeriod * 1.01) << "hint tile " << i;
    }
    for (std::size_t i = 0; i < traces[0].ends.size(); ++i) {
        EXPECT_NEAR(traces[1].ends[i], traces[0].ends[i], kPeriod * 1.01) << "pulse end " << i;
    }
}

// The selected tile pulses between faint and opaque for as long as it stays
// selected, resting loop or not.
TEST(RestingLoop, TheSelectedTilePulsesOnThroughItsTurns) {
    TempDir dir;
    std::optional<Program> holder;
    Program& run = GameAtRest(dir, holder);
    run.Touch(0, 0);
    const Tile& selected = *Global.tileArray(0, 0);
    ASSERT_TRUE(selected.isSelectTile);
    SteppedLoop loop{run, true};
    int turns = 0;
    bool fading = true;
    float faintest = 1;
    float brightest = 0;
    loop.Until([&] {
        const float alpha = selected.sr->color.a;
        faintest = std::min(faintest, alpha);
        brightest = std::max(brightest, alpha);
        if (fading == (alpha < 0.3f)) {
            fading = !fading;
            ++turns;
        }
        return false;
    }, run.engine.time() + 8);
    EXPECT_GT(faintest, 0.1f);
    EXPECT_LT(brightest, 1.1f);
    EXPECT_GE(turns, 9) << "about 1.6 s a cycle: five cycles in 8 s";
}

}  // namespace
}  // namespace lumora
