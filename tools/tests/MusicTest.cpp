/*
 * Checks properties of the composed scores and sound effects instead of comparing them with stored
 * output. Each track plan is composed and its notes tested against the plan's scale and the
 * track's length; the other tests generate the same thing twice and demand identical results.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "music/Composer.h"
#include "music/TrackPlan.h"
#include "sounds/SoundEffects.h"

namespace lumora::assets {
namespace {

// The remainder keeps its sign in C++, so 12 is added and reduced again: -1 gives -1, then 11.
int PitchClass(double pitch) { return (static_cast<int>(std::lround(pitch)) % 12 + 12) % 12; }

// Scale steps are offsets from the tonic, and comparing pitch classes accepts a note in whichever
// octave it lies.
bool InScale(const TrackPlan& plan, double pitch) {
    return std::any_of(plan.scale.begin(), plan.scale.end(),
                       [&](int step) { return PitchClass(plan.tonic + step) == PitchClass(pitch); });
}

TEST(Composer, EveryTunedNoteIsInTheKeyAndEveryPartEndsWithTheTrack) {
    for (const TrackPlan& plan : TrackPlans()) {
        SCOPED_TRACE(plan.name);
        const Score score = Composer(plan).Compose();
        for (const Part& part : score.parts) {
            // Relies on the enum order: instruments declared before Kick are tuned, and from Kick
            // on the pitch is not checked against the scale.
            const bool tuned = part.instrument < Instrument::Kick;
            for (const Note& note : part.notes) {
                if (tuned) {
                    EXPECT_TRUE(InScale(plan, note.pitch)) << "pitch " << note.pitch << " at " << note.start << " s";
                }
                // Leave the closing chord's ring and the fade-out room to finish.
                EXPECT_LT(note.start + note.held, score.seconds - 2.0);
                // A note may start up to 10 ms before zero.
                EXPECT_GE(note.start, -0.01);
            }
        }
    }
}

TEST(Composer, TheSameTrackPlanGivesTheSameNotes) {
    const TrackPlan plan = TrackPlans().front();
    // Two separate composers, so the result must follow from the plan alone. Times and pitches are
    // then compared exactly, without a tolerance.
    const Score first = Composer(plan).Compose(), second = Composer(plan).Compose();
    ASSERT_EQ(first.parts.size(), second.parts.size());
    for (std::size_t p = 0; p < first.parts.size(); ++p) {
        ASSERT_EQ(first.parts[p].notes.size(), second.parts[p].notes.size());
        for (std::size_t n = 0; n < first.parts[p].notes.size(); ++n) {
            EXPECT_EQ(first.parts[p].notes[n].start, second.parts[p].notes[n].start);
            EXPECT_EQ(first.parts[p].notes[n].pitch, second.parts[p].notes[n].pitch);
        }
    }
}

// Same bytes every build: no effect may depend on state left by another.
TEST(SoundEffects, ComeOutTheSameEveryTime) {
    const auto samples = [](const AudioBuffer& clip) {
        std::vector<float> out;
        for (std::size_t i = 0; i < clip.size(); ++i) out.push_back(clip[i]);
        return out;
    };
    for (int i = 0; i < kCrushCount; ++i) EXPECT_EQ(samples(MakeCrush(i)), samples(MakeCrush(i))) << "crush " << i;
    for (int i = 0; i < kClickCount; ++i) EXPECT_EQ(samples(MakeClick(i)), samples(MakeClick(i))) << "click " << i;
}

}  // namespace
}  // namespace lumora::assets
