#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "music/Score.h"

namespace lumora::assets {

// Bars [from, to) in which a layer of the arrangement plays.
struct BarRange {
    int from = 0;
    int to = 0;
    bool Contains(int bar) const { return bar >= from && bar < to; }
};

// A drum or bass line over one bar in sixteenths: 'x' a full hit, 'o' a
// soft one, '.' nothing.
using StepPattern = const char*;

struct MixSettings {
    double reverbSize = 0.8;
    double reverbDamping = 0.5;
    double reverbReturn = 1.0;
    double echoBeats = 0.75;
    double echoFeedback = 0.35;
};

// Everything that makes one track itself: key, mode, tempo, harmony, which
// instruments play when, and how it is mixed. The composer turns a plan
// into notes; its seed picks the melody, so a plan always gives one tune.
struct TrackPlan {
    const char* name;
    std::uint64_t seed;
    int tonic;                 // MIDI note of the key's root, near middle C
    std::array<int, 7> scale;  // semitones above the tonic
    double bpm;
    std::vector<int> progression;  // one chord per entry, as a scale degree 0..6
    int beatsPerChord;
    int bars;               // the arrangement before the closing chord
    double closingSeconds;  // the last chord rings out over this

    BarRange arpBars;
    Instrument arpVoice;
    int arpStepsPerBeat;
    std::vector<int> arpPattern;  // indices into the chord spread over two octaves

    std::vector<BarRange> melodyBars;
    Instrument melodyVoice;
    bool sparseMelody;

    BarRange bassBars;
    StepPattern bassPattern;
    BarRange drumBars;
    std::vector<BarRange> drumBreaks;
    StepPattern kick;
    StepPattern hat;
    StepPattern shaker;
    StepPattern snap;

    MixSettings mix;

    double BeatSeconds() const { return 60.0 / bpm; }
    double BarSeconds() const { return 4 * BeatSeconds(); }
};

// The game's soundtrack, one plan per track, in track order.
std::vector<TrackPlan> TrackPlans();

}  // namespace lumora::assets
