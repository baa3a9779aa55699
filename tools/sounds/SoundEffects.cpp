/*
 * Synthesises the game's effects sample by sample. Each Make function creates a clip of fixed
 * length, adds its voices into it, and finishes with a fade and then a normalise, so the level
 * constants inside a voice set only the balance between layers. The helpers change the clip in
 * place and never lengthen it, so tails must fit in the length chosen at the start.
 */
#include "sounds/SoundEffects.h"

#include <array>
#include <cassert>
#include <cmath>

#include "common/Rng.h"
#include "synth/Adsr.h"
#include "synth/Filter.h"
#include "synth/Oscillator.h"
#include "synth/Pitch.h"
#include "synth/Reverb.h"

namespace lumora::assets {

namespace {
constexpr int kRate = kEffectSampleRate;
// Clicks sit below the other sounds: they play on every touch.
constexpr double kClickPeak = 0.5;
constexpr double kEffectPeak = 0.708;  // -3 dBFS
constexpr double kEndFade = 0.004;

struct ClickVoice {
    double pitch;
    double seconds;
};
// The array is sized by kClickCount, so raising the count without adding a row leaves a voice of
// zero pitch and zero length.
constexpr std::array<ClickVoice, kClickCount> kClicks{{{1560, 0.050}, {1170, 0.065}, {880, 0.080}}};

struct CrushVoice {
    double note;
    double seconds;
};
// C6, D6, E6, G6.
constexpr std::array<CrushVoice, kCrushCount> kCrushes{{{84, 0.26}, {86, 0.30}, {88, 0.35}, {91, 0.42}}};

double Time(std::size_t i) { return static_cast<double>(i) / kRate; }

// Adds a short reverberated copy so that a dry effect sounds placed in a room.
void AddRoom(AudioBuffer& clip, double size, double wet) {
    Reverb room(kRate, size, 0.45);
    // The room is fed the dry sample, read before the wet one is added to it. What still rings at
    // the clip's end is cut off.
    for (std::size_t i = 0; i < clip.size(); ++i) clip[i] += static_cast<float>(wet * room.Process(clip[i]));
}

void AddPop(AudioBuffer& clip, double frequency) {
    Oscillator tone(kRate);
    for (std::size_t i = 0; i < clip.size(); ++i) {
        const double t = Time(i);
        // A falling pitch is what makes a sine read as a bubble.
        const double f = frequency * (1 + 1.2 * std::exp(-t / 0.015));
        const double level = std::min(1.0, t / 0.001) * std::exp(-t / 0.03);
        clip[i] += static_cast<float>(0.55 * level * tone.Sine(f));
    }
}

void AddCrystal(AudioBuffer& clip, double frequency, double ring) {
    // Ratios of a struck glass bar: slightly inharmonic, so it shimmers.
    constexpr std::array<double, 5> kRatios{1.0, 2.0, 2.76, 4.07, 5.40};
    constexpr std::array<double, 5> kLevels{1.0, 0.5, 0.35, 0.2, 0.12};
    constexpr std::array<double, 5> kDecays{0.12, 0.09, 0.065, 0.05, 0.04};
    constexpr double kStart = 0.008;
    for (std::size_t p = 0; p < kRatios.size(); ++p) {
        // Each partial is a pair a few cents apart, beating gently.
        Oscillator low(kRate, 0.1 * static_cast<double>(p)), high(kRate, 0.37 * static_cast<double>(p));
        const double f = frequency * kRatios[p];
        // The ring starts 8 ms in, leaving the pop's attack on its own.
        for (std::size_t i = clip.IndexAt(kStart); i < clip.size(); ++i) {
            const double t = Time(i) - kStart;
            // `ring` stretches the decays with the clip: a 0.42 s crush passes 1.2, so its lowest
            // partial decays over 0.144 s. Higher partials have shorter decays and die first.
            const double level = std::min(1.0, t / 0.004) * std::exp(-t / (kDecays[p] * ring));
            // The two sines differ by 0.46 percent of f, so at 1046.5 Hz they beat about 4.8 times
            // a second.
            const double pair = low.Sine(f * 0.9977) + high.Sine(f * 1.0023);
            clip[i] += static_cast<float>(0.35 * 0.5 * kLevels[p] * level * pair);
        }
    }
}

void AddSparkles(AudioBuffer& clip, double note, Rng& rng) {
    constexpr std::array<double, 5> kSteps{12, 14, 16, 19, 21};  // pentatonic, an octave up
    constexpr double kGrain = 0.05;
    for (int grain = 0; grain < 4; ++grain) {
        // The latest start plus one grain is 0.21 s, inside even the shortest crush of 0.26 s.
        // Draws come in a fixed order from an Rng shared with the burst noise, so adding one here
        // changes what follows.
        const double start = rng.Range(0.015, 0.16);
        const double f =
            NoteFrequency(note + kSteps[static_cast<std::size_t>(rng.Below(static_cast<int>(kSteps.size())))]);
        Oscillator tone(kRate);
        for (std::size_t i = clip.IndexAt(start); i < clip.IndexAt(start + kGrain); ++i) {
            const double t = Time(i) - start;
            // The half sine is zero at both ends of the grain, so it enters and leaves without a
            // click.
            const double level = std::sin(std::numbers::pi * t / kGrain) * std::exp(-t / 0.015);
            clip.Accumulate(i, 0.15 * level * tone.Sine(f));
        }
    }
}

void AddBurstNoise(AudioBuffer& clip, Rng& rng) {
    Filter band(kRate, 3500, 0.9);
    // By 80 ms the decay has fallen to about 0.1 percent, so stopping here leaves no audible step.
    for (std::size_t i = 0; i < clip.IndexAt(0.08); ++i) {
        const double t = Time(i);
        const double level = std::min(1.0, t / 0.0005) * std::exp(-t / 0.012);
        clip.Accumulate(i, 0.3 * level * band.Band(rng.Signed()));
    }
}

void Soften(AudioBuffer& clip, double cutoff) {
    Filter low(kRate, cutoff);
    for (std::size_t i = 0; i < clip.size(); ++i) clip[i] = static_cast<float>(low.Low(clip[i]));
}
}  // namespace

AudioBuffer MakeClick(int variant) {
    assert(variant >= 0 && variant < kClickCount && "MakeClick: the variant must be below kClickCount");
    const ClickVoice& voice = kClicks[static_cast<std::size_t>(variant)];
    AudioBuffer clip(kRate, voice.seconds);
    Oscillator tone(kRate);
    Filter snap(kRate, voice.pitch * 2.2, 1.2);
    Rng noise(0xC11C + static_cast<std::uint64_t>(variant));
    for (std::size_t i = 0; i < clip.size(); ++i) {
        const double t = Time(i);
        // The decay follows the clip length: 0.050 s gives a time constant of 11 ms, leaving about
        // 1 percent for the end fade to remove.
        const double level = std::min(1.0, t / 0.0008) * std::exp(-t / (voice.seconds * 0.22));
        const double body = tone.Sine(voice.pitch * (1 + 0.18 * std::exp(-t / 0.005)));
        // The noise dies within a few milliseconds, so it marks the attack and leaves the pitched
        // body to ring.
        const double tick = snap.Band(noise.Signed()) * std::exp(-t / 0.002);
        clip[i] = static_cast<float>(0.8 * level * body + 0.5 * tick);
    }
    clip.FadeOut(kEndFade);
    clip.Normalise(kClickPeak);
    return clip;
}

AudioBuffer MakeCrush(int variant) {
    assert(variant >= 0 && variant < kCrushCount && "MakeCrush: the variant must be below kCrushCount");
    const CrushVoice& voice = kCrushes[static_cast<std::size_t>(variant)];
    AudioBuffer clip(kRate, voice.seconds);
    Rng rng(0xC2D5 + static_cast<std::uint64_t>(variant));
    // 24 semitones down puts the pop two octaves below the crystal: note 84 gives a pop on 60.
    AddPop(clip, NoteFrequency(voice.note - 24));
    AddCrystal(clip, NoteFrequency(voice.note), voice.seconds / 0.35);
    AddSparkles(clip, voice.note, rng);
    AddBurstNoise(clip, rng);
    // Softening comes before the room so that the reverb hears the darkened mix. Normalising comes
    // last because each earlier step can change the peak.
    Soften(clip, 9000);
    AddRoom(clip, 0.35, 0.25);
    clip.FadeOut(0.05);
    clip.Normalise(kEffectPeak);
    return clip;
}

AudioBuffer MakeLifeWasted() {
    struct Step {
        double note, start, held;
    };
    // E5, C5, A4, then a long E4 that sags a little in pitch.
    constexpr std::array<Step, 4> kSteps{{{76, 0.0, 0.14}, {72, 0.15, 0.14}, {69, 0.30, 0.16}, {64, 0.46, 0.40}}};
    constexpr Adsr kEnvelope{0.008, 0.4, 0.35, 0.18};
    AudioBuffer clip(kRate, 1.10);
    for (const Step& step : kSteps) {
        // Compares addresses, so the loop must take `step` by reference; a copy would never match.
        const bool last = &step == &kSteps.back();
        Oscillator carrier(kRate), modulator(kRate), vibrato(kRate);
        const double f = NoteFrequency(step.note);
        // Each note sounds through its release and so overlaps the next: the first lasts until
        // 0.32 s, the second starts at 0.15 s. The last ends at 1.04 s, within the 1.10 s clip.
        for (std::size_t i = clip.IndexAt(step.start); i < clip.IndexAt(step.start + kEnvelope.Length(step.held));
             ++i) {
            const double t = Time(i) - step.start;
            // In semitones: the last note sinks by 0.4 over its held time, while a 5.5 Hz vibrato
            // of 0.12 grows in over 0.2 s.
            const double sag =
                last ? -0.4 * std::min(1.0, t / step.held) + 0.12 * vibrato.Sine(5.5) * std::min(1.0, t / 0.2) : 0;
            const double pitch = f * std::pow(2.0, sag / 12);
            // The modulation depth falls from 0.95 towards 0.15 radians, so a note starts bright
            // and mellows.
            const double index = 0.8 * std::exp(-t / 0.15) + 0.15;
            const double value = carrier.Modulated(pitch, index * modulator.Sine(pitch));
            clip.Accumulate(i, 0.5 * kEnvelope.At(t, step.held) * value);
        }
    }
    AddRoom(clip, 0.6, 0.3);
    clip.FadeOut(0.15);
    clip.Normalise(kEffectPeak);
    return clip;
}

}  // namespace lumora::assets
