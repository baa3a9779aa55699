#pragma once

#include <vector>

#include "common/Rng.h"
#include "music/Score.h"
#include "music/TrackPlan.h"

namespace lumora::assets {

// Writes the notes of a track from its plan: pads on every chord, bass,
// arpeggio, a melody of repeated and varied two-bar phrases, drums and a
// closing chord. Everything random comes from the plan's seed.
class Composer {
public:
    explicit Composer(const TrackPlan& plan);

    Score Compose();

private:
    struct Slot {
        double beat;
        double length;
    };
    // One pitch per rhythm slot, and the chord it was written over.
    struct Phrase {
        std::vector<double> pitches;
        int degree;
    };

    // Offsets above the tonic of the chord on a scale degree, root first.
    std::vector<int> ChordTones(int degree) const;
    // The chord's notes each placed once in the octave starting at `low`.
    std::vector<double> Voiced(int degree, int low) const;
    int DegreeAtBeat(double beat) const;
    double Seconds(double beat) const { return beat * plan_.BeatSeconds(); }
    double Nearest(const std::vector<double>& pitches, double target) const;
    double ScaleStep(double pitch, int steps) const;

    Part Pads() const;
    Part Bass() const;
    Part Arpeggio();
    Part Melody();
    std::vector<Slot> PickRhythm();
    Phrase NewPhrase(const std::vector<Slot>& rhythm, double startBeat, double from);
    Phrase Sequenced(const Phrase& source, const std::vector<Slot>& rhythm, double startBeat) const;
    std::vector<double> MelodyChordTones(double beat) const;
    static bool IsStrong(const std::vector<Slot>& rhythm, std::size_t i);
    Part Drum(Instrument instrument, StepPattern pattern, double gain);
    bool DrumsPlay(int bar) const;

    const TrackPlan& plan_;
    Rng rng_;
    std::vector<double> scalePitches_;
};

}  // namespace lumora::assets
