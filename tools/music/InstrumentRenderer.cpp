/*
 * Synthesises one note at a time as a short voice in an audio buffer. Play picks the instrument's
 * method, which sets up its own oscillators and filters, then hands PlayVoice two functions: one
 * turns the time into the note into control values such as loudness, the other turns those values
 * into a sample. The random generator is shared between notes, so the order in which notes are
 * played affects pad and pluck phases and the flute's breath noise.
 */
#include "music/InstrumentRenderer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "synth/Adsr.h"
#include "synth/Filter.h"
#include "synth/Oscillator.h"
#include "synth/Pitch.h"
#include "synth/VoiceLoop.h"

namespace lumora::assets {

namespace {
constexpr int kPadHarmonics = 14;
constexpr int kPluckHarmonics = 8;
constexpr double kPadDetuneCents = 7;

// 1200 cents make an octave, so 7 cents is a factor of about 1.004.
double Cents(double cents) { return std::pow(2.0, cents / 1200); }
}  // namespace

InstrumentRenderer::InstrumentRenderer(int sampleRate, std::uint64_t seed)
    : sampleRate_(sampleRate),
      rng_(seed),
      padWave_(Wavetable::SoftSaw(kPadHarmonics)),
      pluckWave_(Wavetable::SoftSaw(kPluckHarmonics)) {}

void InstrumentRenderer::Play(Instrument instrument, const Note& note, AudioBuffer& out) {
    // There is no default case, so a compiler can warn when a new instrument is left out.
    switch (instrument) {
        case Instrument::Pad: return Pad(note, out);
        case Instrument::Pluck: return Pluck(note, out);
        case Instrument::Mallet: return Mallet(note, out);
        case Instrument::ElectricPiano: return ElectricPiano(note, out);
        case Instrument::Bell: return Bell(note, out);
        case Instrument::Flute: return Flute(note, out);
        case Instrument::Bass: return Bass(note, out);
        case Instrument::Kick: return Kick(note, out);
        case Instrument::Hat: return Hat(note, out);
        case Instrument::Shaker: return Shaker(note, out);
        case Instrument::Snap: return Snap(note, out);
    }
}

void InstrumentRenderer::Pad(const Note& note, AudioBuffer& out) {
    constexpr Adsr kEnvelope{2.2, 1.5, 0.8, 2.6};
    const double f = NoteFrequency(note.pitch);
    // Three detuned saws with random phases: the slow beating between them
    // is what makes a pad sound wide and alive.
    Oscillator low(sampleRate_, rng_.Uniform()), mid(sampleRate_, rng_.Uniform()), high(sampleRate_, rng_.Uniform());
    Filter filter(sampleRate_, 800, 0.6);
    const double sweepPhase = rng_.Uniform() * 2 * std::numbers::pi;
    // At 440 Hz the outer saws run at about 438.2 and 441.8 Hz, so each beats against the middle
    // one about 1.8 times a second.
    const double lower = f / Cents(kPadDetuneCents), upper = f * Cents(kPadDetuneCents);
    PlayVoice<1>(
        out, note.start, kEnvelope.Length(note.held),
        [&](double t) {
            // Level drives both loudness and brightness, velocity only loudness. The cutoff drifts
            // between 200 and 700 Hz at level 0 and between 1100 and 1600 Hz at level 1.
            const double level = kEnvelope.At(t, note.held);
            // The pad opens as it swells and drifts slowly after.
            filter.Tune(450 + 900 * level + 250 * std::sin(0.8 * (note.start + t) + sweepPhase), 0.6);
            return std::array{0.10 * note.velocity * level};
        },
        [&](const auto& c) {
            return c[0] * filter.Low(low.Table(padWave_, lower) + mid.Table(padWave_, f) + high.Table(padWave_, upper));
        });
}

// Velocity sets brightness as well as loudness: a full-strength note starts with its filter at
// 3350 Hz and is down to about 1450 Hz after 0.09 seconds.
void InstrumentRenderer::Pluck(const Note& note, AudioBuffer& out) {
    constexpr Adsr kEnvelope{0.003, 0.45, 0.0, 0.25};
    const double f = NoteFrequency(note.pitch);
    Oscillator tone(sampleRate_, rng_.Uniform());
    Filter filter(sampleRate_, 3000, 0.9);
    PlayVoice<1>(
        out, note.start, kEnvelope.Length(note.held),
        [&](double t) {
            // The brightness dies faster than the loudness, as on a plucked string.
            filter.Tune(350 + 3000 * note.velocity * std::exp(-t / 0.09), 0.9);
            return std::array{0.22 * note.velocity * kEnvelope.At(t, note.held)};
        },
        [&](const auto& c) { return c[0] * filter.Low(tone.Table(pluckWave_, f)); });
}

void InstrumentRenderer::Mallet(const Note& note, AudioBuffer& out) {
    constexpr double kRing = 0.35;
    // The length comes from the ring time, 2.1 seconds here, and ignores note.held, as a struck
    // bar rings on by itself.
    constexpr double kLength = 6 * kRing;
    const double f = NoteFrequency(note.pitch);
    Oscillator body(sampleRate_), overtone(sampleRate_);
    PlayVoice<2>(
        out, note.start, kLength,
        [&](double t) {
            // Ramping up over 1.5 milliseconds avoids the click of a sudden start.
            const double attack = std::min(1.0, t / 0.0015);
            // A bar's strong fourth-harmonic overtone gives the wooden knock
            // and fades almost at once.
            return std::array{0.20 * note.velocity * attack * DecayTo(t, kRing, kLength),
                              0.07 * note.velocity * attack * DecayTo(t, 0.04, kLength)};
        },
        [&](const auto& c) { return c[0] * body.Sine(f) + c[1] * overtone.Sine(f * 3.98); });
}

void InstrumentRenderer::ElectricPiano(const Note& note, AudioBuffer& out) {
    constexpr Adsr kEnvelope{0.004, 1.3, 0.0, 0.3};
    const double f = NoteFrequency(note.pitch);
    // The modulator runs at the carrier's own pitch, which keeps the overtones at whole multiples
    // of it. At full velocity its depth starts at 1.75 and settles to 0.25.
    Oscillator carrier(sampleRate_), modulator(sampleRate_);
    PlayVoice<2>(
        out, note.start, kEnvelope.Length(note.held),
        [&](double t) {
            // Harder notes start brighter; the brightness then settles.
            return std::array{0.26 * note.velocity * kEnvelope.At(t, note.held),
                              1.5 * note.velocity * std::exp(-t / 0.35) + 0.25};
        },
        [&](const auto& c) { return c[0] * carrier.Modulated(f, c[1] * modulator.Sine(f)); });
}

void InstrumentRenderer::Bell(const Note& note, AudioBuffer& out) {
    constexpr double kRing = 1.3;
    // Fixed at 5.85 seconds whatever note.held says. A bell played 0.05 seconds into a 6-second
    // closing just fits.
    constexpr double kLength = 4.5 * kRing;
    const double f = NoteFrequency(note.pitch);
    Oscillator carrier(sampleRate_), modulator(sampleRate_), octave(sampleRate_);
    PlayVoice<3>(
        out, note.start, kLength,
        [&](double t) {
            const double level = 0.16 * note.velocity * std::min(1.0, t / 0.003) * DecayTo(t, kRing, kLength);
            return std::array{level, 1.4 * std::exp(-t / 0.25) + 0.1, 0.25 * level * std::exp(-t / 0.5)};
        },
        // A modulator at 3.5 times the pitch gives the inharmonic glassy ring.
        [&](const auto& c) {
            return c[0] * carrier.Modulated(f, c[1] * modulator.Sine(f * 3.5)) + c[2] * octave.Sine(f * 2);
        });
}

void InstrumentRenderer::Flute(const Note& note, AudioBuffer& out) {
    constexpr Adsr kEnvelope{0.14, 0.6, 0.75, 0.4};
    const double f = NoteFrequency(note.pitch);
    Oscillator tone(sampleRate_), second(sampleRate_), third(sampleRate_), vibrato(sampleRate_);
    Filter breath(sampleRate_, f * 2, 2.0);
    PlayVoice<2>(
        out, note.start, kEnvelope.Length(note.held),
        [&](double t) {
            // Vibrato creeps in only once the note has settled, as a player's does.
            return std::array{0.16 * note.velocity * kEnvelope.At(t, note.held),
                              12 * std::clamp((t - 0.25) / 0.4, 0.0, 1.0)};
        },
        [&](const auto& c) {
            // Vibrato depth is 0 for the first 0.25 seconds, 6 cents at 0.45 and 12 from 0.65 on.
            // All three partials follow the same wavering pitch, so they stay in tune with each
            // other.
            const double pitch = f * Cents(c[1] * vibrato.Sine(5.0));
            return c[0] * (tone.Sine(pitch) + 0.12 * second.Sine(2 * pitch) + 0.05 * third.Sine(3 * pitch) +
                           0.05 * breath.Band(rng_.Signed()));
        });
}

void InstrumentRenderer::Bass(const Note& note, AudioBuffer& out) {
    constexpr Adsr kEnvelope{0.012, 0.6, 0.7, 0.15};
    const double f = NoteFrequency(note.pitch);
    Oscillator tone(sampleRate_), second(sampleRate_);
    // tanh(1.6) is about 0.92, what the saturator gives for an input of 1; dividing by it brings
    // that back to 1. The envelope is applied outside the saturator, so the tone colour holds as
    // the note fades.
    const double drive = std::tanh(1.6);
    PlayVoice<1>(
        out, note.start, kEnvelope.Length(note.held),
        [&](double t) { return std::array{0.30 * note.velocity * kEnvelope.At(t, note.held)}; },
        // A little saturation adds the overtones that let a bass be heard on
        // phone speakers, which hardly play its fundamental.
        [&](const auto& c) { return c[0] * std::tanh(1.6 * (tone.Sine(f) + 0.2 * second.Sine(2 * f))) / drive; });
}

}  // namespace lumora::assets
