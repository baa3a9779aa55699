/*
 * Turns a track plan into a list of timed notes. Each layer walks its bars, asks DegreeAtBeat
 * which chord is sounding, places that chord in the layer's own octave with Voiced, and converts
 * beats to seconds when it stores a note. The melody also moves by scale steps through
 * scalePitches_ and pulls strong beats onto chord tones. Arpeggio, Melody and Drum draw from one
 * shared generator, so the order of the calls, and of the draws inside them, decides the notes;
 * pads and bass draw nothing.
 */
#include "music/Composer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

namespace lumora::assets {

namespace {
constexpr int kBeatsPerBar = 4;
constexpr int kStepsPerBar = 16;
constexpr int kPhraseBars = 2;
// Where each layer sits, relative to the tonic.
constexpr int kPadLow = -5;
constexpr int kBassLow = -26;
constexpr int kArpLow = 0;
constexpr int kMelodyLow = 7;
constexpr int kMelodyHigh = 21;
// Small timing and loudness wobble, so the parts breathe like players.
constexpr double kTimingWobble = 0.006;

using Rhythm = std::vector<std::pair<double, double>>;
// Start beat and length of each note in a two-bar phrase of 8 beats. Slots stay in order and end
// by beat 8, or a phrase would run into the next.
const std::array<Rhythm, 4> kFlowingRhythms{{
    {{0, 1.5}, {1.5, 0.5}, {2, 1}, {3, 1}, {4, 3}},
    {{0, 1}, {1, 1}, {2, 2}, {4, 1}, {5, 0.5}, {5.5, 0.5}, {6, 2}},
    {{0.5, 0.5}, {1, 1}, {2, 1.5}, {3.5, 0.5}, {4, 3.5}},
    {{0, 2}, {2, 1}, {3, 1}, {4, 2}, {6, 1.5}},
}};
const std::array<Rhythm, 3> kSparseRhythms{{
    {{0, 3}, {3, 1}, {4, 3.5}},
    {{0, 2}, {2, 2}, {4, 3.5}},
    {{1, 1}, {2, 2}, {4, 3}},
}};

double StepVelocity(char step) { return step == 'x' ? 1.0 : step == 'o' ? 0.55 : 0.0; }
}  // namespace

// Keeps a reference to the plan, so the plan must outlive the composer. The scale is listed in
// rising order, which ScaleStep relies on when it moves by index.
Composer::Composer(const TrackPlan& plan) : plan_(plan), rng_(plan.seed) {
    for (int octave = -3; octave <= 3; ++octave) {
        for (int offset : plan.scale) scalePitches_.push_back(plan.tonic + 12 * octave + offset);
    }
}

// Indices past the seventh scale note wrap and gain an octave. In a major scale, degree 5 uses
// indices 5, 7, 9 and 11, giving 9, 12, 16 and 19.
std::vector<int> Composer::ChordTones(int degree) const {
    std::vector<int> tones;
    // Root, third, fifth, seventh: every other scale note from the root.
    for (int k = 0; k < 4; ++k) {
        const int index = degree + 2 * k;
        tones.push_back(plan_.scale[static_cast<std::size_t>(index % 7)] + 12 * (index / 7));
    }
    return tones;
}

std::vector<double> Composer::Voiced(int degree, int low) const {
    std::vector<double> pitches;
    for (int tone : ChordTones(degree)) {
        // Whole octaves are added or removed until the note is in the window. With low at -5, the
        // offsets 9, 12, 16, 19 become -3, 0, 4, -5, and sort to -5, -3, 0, 4.
        int pitch = plan_.tonic + tone;
        while (pitch < plan_.tonic + low) pitch += 12;
        while (pitch >= plan_.tonic + low + 12) pitch -= 12;
        pitches.push_back(pitch);
    }
    // Keeping each chord inside one octave window is what makes the chords
    // move smoothly: every voice goes to the nearest note of the next chord.
    std::sort(pitches.begin(), pitches.end());
    return pitches;
}

// The progression repeats for as long as the track lasts and must not be empty. With 4-beat chords
// and four entries, beat 18 is in chord 4, which wraps to entry 0.
int Composer::DegreeAtBeat(double beat) const {
    const auto chord = static_cast<std::size_t>(std::floor(beat / plan_.beatsPerChord));
    return plan_.progression[chord % plan_.progression.size()];
}

// Needs at least one pitch. On a tie the first one wins, which in a rising list is the lower.
double Composer::Nearest(const std::vector<double>& pitches, double target) const {
    return *std::min_element(pitches.begin(), pitches.end(),
                             [&](double a, double b) { return std::fabs(a - target) < std::fabs(b - target); });
}

// Snaps the pitch to the scale first, so the find always succeeds, then moves by scale notes and
// stops at either end of the list. In major on 62, two steps up from 66 give 69.
double Composer::ScaleStep(double pitch, int steps) const {
    const auto at = std::find(scalePitches_.begin(), scalePitches_.end(), Nearest(scalePitches_, pitch));
    const auto index =
        std::clamp<long>(at - scalePitches_.begin() + steps, 0, static_cast<long>(scalePitches_.size()) - 1);
    return scalePitches_[static_cast<std::size_t>(index)];
}

Part Composer::Pads() const {
    Part part{Instrument::Pad, 0.6, 0.55, 0.0, {}};
    const int chords = plan_.bars * kBeatsPerBar / plan_.beatsPerChord;
    for (int c = 0; c < chords; ++c) {
        const double beat = c * plan_.beatsPerChord;
        // A little overlap lets one chord's release cover the next one's attack.
        for (double pitch : Voiced(DegreeAtBeat(beat), kPadLow)) {
            part.notes.push_back({Seconds(beat), Seconds(plan_.beatsPerChord) + 0.3, pitch, 0.8});
        }
    }
    // Holding for 45% of the closing time leaves the rest for the chord to die away: about 2.9 of
    // 6.5 seconds are held.
    const double closing = Seconds(plan_.bars * kBeatsPerBar);
    for (double pitch : Voiced(0, kPadLow)) part.notes.push_back({closing, plan_.closingSeconds * 0.45, pitch, 0.8});
    part.notes.push_back({closing, plan_.closingSeconds * 0.45, plan_.tonic - 12.0, 0.6});
    return part;
}

Part Composer::Bass() const {
    Part part{Instrument::Bass, 0.55, 0.1, 0.0, {}};
    const std::string_view pattern = plan_.bassPattern;
    for (int bar = plan_.bassBars.from; bar < plan_.bassBars.to; ++bar) {
        for (std::size_t step = 0; step < pattern.size(); ++step) {
            if (pattern[step] == '.') continue;
            // A note lasts until the next mark or the end of the pattern, less a small gap.
            // "x.......o.....o." gives 2, 1.5 and 0.5 beats.
            const std::size_t next = pattern.find_first_not_of('.', step + 1);
            const double beat = bar * kBeatsPerBar + static_cast<double>(step) / 4;
            const double length =
                static_cast<double>((next == std::string_view::npos ? pattern.size() : next) - step) / 4;
            const double root = Voiced(DegreeAtBeat(beat), kBassLow).front();
            part.notes.push_back({Seconds(beat), Seconds(length) * 0.92, root, StepVelocity(pattern[step])});
        }
    }
    part.notes.push_back(
        {Seconds(plan_.bars * kBeatsPerBar), plan_.closingSeconds * 0.4, Voiced(0, kBassLow).front(), 0.9});
    return part;
}

Part Composer::Arpeggio() {
    Part part{plan_.arpVoice, 1.0, 0.45, 0.25, {}};
    const double stepBeats = 1.0 / plan_.arpStepsPerBeat;
    for (int bar = plan_.arpBars.from; bar < plan_.arpBars.to; ++bar) {
        for (int s = 0; s < kBeatsPerBar * plan_.arpStepsPerBeat; ++s) {
            const double beat = bar * kBeatsPerBar + s * stepBeats;
            std::vector<double> spread = Voiced(DegreeAtBeat(beat), kArpLow);
            const std::size_t tones = spread.size();
            for (std::size_t i = 0; i < tones; ++i) spread.push_back(spread[i] + 12);
            const int index = plan_.arpPattern[static_cast<std::size_t>(s) % plan_.arpPattern.size()];
            const double accent = s % plan_.arpStepsPerBeat == 0 ? 1.0 : 0.7;
            // Braces evaluate left to right, so the timing draw comes before the loudness draw.
            // Each note overlaps the next by half a step.
            part.notes.push_back({Seconds(beat) + rng_.Range(-kTimingWobble, kTimingWobble), Seconds(stepBeats * 1.5),
                                  spread[static_cast<std::size_t>(index) % spread.size()],
                                  accent * rng_.Range(0.8, 1.0)});
        }
    }
    return part;
}

std::vector<double> Composer::MelodyChordTones(double beat) const {
    std::vector<double> tones = Voiced(DegreeAtBeat(beat), kMelodyLow);
    for (std::size_t k = 0, n = tones.size(); k < n; ++k) tones.push_back(tones[k] + 12);
    return tones;
}

// True on every second beat from the phrase's start and for its last note. The exact comparison
// works because the rhythm tables use halves, which doubles hold exactly.
bool Composer::IsStrong(const std::vector<Slot>& rhythm, std::size_t i) {
    return std::fmod(rhythm[i].beat, 2.0) == 0 || i + 1 == rhythm.size();
}

Composer::Phrase Composer::NewPhrase(const std::vector<Slot>& rhythm, double startBeat, double from) {
    // Repeats act as weights: half the steps are by one, a third by two, a sixth by three.
    constexpr std::array<int, 6> kStepSizes{1, 1, 1, 2, 2, 3};
    Phrase phrase{{}, DegreeAtBeat(startBeat)};
    // An arch: up to a high point somewhere inside the phrase, then down,
    // with the odd step against the grain.
    const std::size_t peak = 1 + static_cast<std::size_t>(rng_.Below(static_cast<int>(rhythm.size()) - 1));
    double pitch = from;
    for (std::size_t i = 0; i < rhythm.size(); ++i) {
        int direction = i < peak ? 1 : -1;
        if (rng_.Chance(0.2)) direction = -direction;
        double next = ScaleStep(pitch, direction * kStepSizes[static_cast<std::size_t>(rng_.Below(kStepSizes.size()))]);
        if (next < plan_.tonic + kMelodyLow || next > plan_.tonic + kMelodyHigh) next = ScaleStep(pitch, -direction);
        if (IsStrong(rhythm, i)) {
            // Strong beats land on the chord, and not on the note just played.
            std::vector<double> tones = MelodyChordTones(startBeat + rhythm[i].beat);
            // Eight distinct tones go in, so at least seven remain for Nearest.
            std::erase(tones, pitch);
            next = Nearest(tones, next);
        }
        phrase.pitches.push_back(next);
        pitch = next;
    }
    return phrase;
}

// Expects the rhythm the source was written for, since it reads one source pitch per slot.
Composer::Phrase Composer::Sequenced(const Phrase& source, const std::vector<Slot>& rhythm, double startBeat) const {
    // Moving the whole idea by the distance between the chords' roots keeps
    // its shape, the way a tune is "sequenced"; then strong beats are
    // nudged back onto the new chord.
    const int degree = DegreeAtBeat(startBeat);
    // Takes the shorter way round the seven degrees, from -3 to 3. From degree 3 to degree 0 the
    // remainder is 4, so the phrase moves down three scale steps, not up four.
    int shift = (degree - source.degree + 7) % 7;
    if (shift > 3) shift -= 7;
    Phrase phrase{{}, degree};
    for (std::size_t i = 0; i < rhythm.size(); ++i) {
        double pitch = ScaleStep(source.pitches[i], shift);
        if (pitch < plan_.tonic + kMelodyLow) pitch += 12;
        if (pitch > plan_.tonic + kMelodyHigh) pitch -= 12;
        if (IsStrong(rhythm, i)) pitch = Nearest(MelodyChordTones(startBeat + rhythm[i].beat), pitch);
        phrase.pitches.push_back(pitch);
    }
    return phrase;
}

std::vector<Composer::Slot> Composer::PickRhythm() {
    const auto pick = [&](const auto& choices) {
        const auto& rhythm = choices[static_cast<std::size_t>(rng_.Below(static_cast<int>(choices.size())))];
        std::vector<Slot> slots;
        for (const auto& [beat, length] : rhythm) slots.push_back({beat, length});
        return slots;
    };
    return plan_.sparseMelody ? pick(kSparseRhythms) : pick(kFlowingRhythms);
}

Part Composer::Melody() {
    Part part{plan_.melodyVoice, 1.6, 0.5, 0.6, {}};
    for (const BarRange& range : plan_.melodyBars) {
        // Phrases go A, A', B, A'': one two-bar idea refitted to the chords
        // under it, with a new idea between, so the tune is recognisable
        // without repeating itself exactly.
        const std::vector<Slot> rhythmA = PickRhythm();
        const double firstBeat = range.from * kBeatsPerBar;
        const Phrase phraseA = NewPhrase(rhythmA, firstBeat, Voiced(DegreeAtBeat(firstBeat), kMelodyLow + 2).front());
        double last = phraseA.pitches.back();
        // A phrase starts only if both its bars fit: the range 16 to 21 holds phrases at bars 16
        // and 18.
        for (int bar = range.from, n = 0; bar + kPhraseBars <= range.to; bar += kPhraseBars, ++n) {
            const double startBeat = bar * kBeatsPerBar;
            const bool contrast = n % 4 == 2;
            const std::vector<Slot> rhythm = contrast ? PickRhythm() : rhythmA;
            // A contrasting phrase carries on from the last note played; the others go back to
            // phraseA itself, so changes don't pile up. On the first pass the chord is the same
            // and the shift is zero.
            const Phrase phrase = contrast ? NewPhrase(rhythm, startBeat, last) : Sequenced(phraseA, rhythm, startBeat);
            for (std::size_t i = 0; i < rhythm.size(); ++i) {
                const double velocity = (std::fmod(rhythm[i].beat, 1.0) == 0 ? 0.9 : 0.7) * rng_.Range(0.85, 1.0);
                part.notes.push_back({Seconds(startBeat + rhythm[i].beat) + rng_.Range(-kTimingWobble, kTimingWobble),
                                      Seconds(rhythm[i].length) * 0.95, phrase.pitches[i], velocity});
            }
            last = phrase.pitches.back();
        }
    }
    return part;
}

bool Composer::DrumsPlay(int bar) const {
    if (!plan_.drumBars.Contains(bar)) return false;
    return std::none_of(plan_.drumBreaks.begin(), plan_.drumBreaks.end(),
                        [&](const BarRange& r) { return r.Contains(bar); });
}

Part Composer::Drum(Instrument instrument, StepPattern pattern, double gain) {
    Part part{instrument, gain, 0.15, 0.0, {}};
    // A missing pattern gives an empty part and draws nothing from the generator.
    if (pattern == nullptr) return part;
    const std::string_view steps = pattern;
    for (int bar = plan_.drumBars.from; bar < plan_.drumBars.to; ++bar) {
        if (!DrumsPlay(bar)) continue;
        for (std::size_t s = 0; s < steps.size() && s < kStepsPerBar; ++s) {
            const double velocity = StepVelocity(steps[s]);
            if (velocity <= 0) continue;
            const double beat = bar * kBeatsPerBar + static_cast<double>(s) / 4;
            part.notes.push_back(
                {Seconds(beat) + rng_.Range(-kTimingWobble, kTimingWobble), 0, 0, velocity * rng_.Range(0.85, 1.0)});
        }
    }
    return part;
}

// The generator is not reset here, so a second call on the same composer would give different
// notes. For length, 22 bars at 76 beats a minute plus 6.5 closing seconds make about 76 seconds.
Score Composer::Compose() {
    Score score;
    score.seconds = Seconds(plan_.bars * kBeatsPerBar) + plan_.closingSeconds;
    score.parts.push_back(Pads());
    score.parts.push_back(Bass());
    score.parts.push_back(Arpeggio());
    Part melody = Melody();
    // One last high note over the closing chord says "the end".
    melody.notes.push_back(
        {Seconds(plan_.bars * kBeatsPerBar) + 0.05, plan_.closingSeconds * 0.3, plan_.tonic + 12.0, 0.7});
    score.parts.push_back(std::move(melody));
    score.parts.push_back(Drum(Instrument::Kick, plan_.kick, 0.5));
    score.parts.push_back(Drum(Instrument::Hat, plan_.hat, 1.2));
    score.parts.push_back(Drum(Instrument::Shaker, plan_.shaker, 1.0));
    score.parts.push_back(Drum(Instrument::Snap, plan_.snap, 1.0));
    return score;
}

}  // namespace lumora::assets
