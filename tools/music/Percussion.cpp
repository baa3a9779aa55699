/*
 * Synthesises the four drum sounds as voices of fixed length, ignoring a note's pitch and held
 * time. The kick is a sine whose pitch falls; the hat, shaker and snap filter white noise from the
 * generator shared with the other instruments, so each of their notes moves on the random numbers
 * that later notes get.
 */
#include <algorithm>
#include <cmath>
#include <numbers>

#include "music/InstrumentRenderer.h"
#include "synth/Filter.h"
#include "synth/Oscillator.h"
#include "synth/VoiceLoop.h"

// The drums of InstrumentRenderer: soft, short and mostly noise, to keep
// time under the music without pushing it.
namespace lumora::assets {

namespace {
constexpr double kKickLength = 0.45;
constexpr double kHatLength = 0.12;
constexpr double kShakerLength = 0.14;
constexpr double kSnapLength = 0.3;
}  // namespace

void InstrumentRenderer::Kick(const Note& note, AudioBuffer& out) {
    // The pitch drops from 110 Hz to about 70 after 35 milliseconds and settles near 46, which
    // gives the thump.
    Oscillator tone(sampleRate_);
    PlayVoice<2>(
        out, note.start, kKickLength,
        [&](double t) {
            return std::array{0.55 * note.velocity * std::min(1.0, t / 0.002) * DecayTo(t, 0.2, kKickLength),
                              46 + 64 * std::exp(-t / 0.035)};
        },
        [&](const auto& c) { return c[0] * tone.Sine(c[1]); });
}

void InstrumentRenderer::Hat(const Note& note, AudioBuffer& out) {
    Filter filter(sampleRate_, 7000, 0.8);
    PlayVoice<1>(
        out, note.start, kHatLength,
        [&](double t) { return std::array{0.10 * note.velocity * DecayTo(t, 0.025, kHatLength)}; },
        [&](const auto& c) { return c[0] * filter.High(rng_.Signed()); });
}

void InstrumentRenderer::Shaker(const Note& note, AudioBuffer& out) {
    Filter filter(sampleRate_, 6000, 1.0);
    PlayVoice<1>(
        out, note.start, kShakerLength,
        [&](double t) {
            // A slower rise than a hat's: beads, not a stick.
            const double rise = std::sin(0.5 * std::numbers::pi * std::min(1.0, t / 0.008));
            // At 4 milliseconds the rise is about 0.71, and from 8 on it stays at 1.
            return std::array{0.12 * note.velocity * rise * DecayTo(t, 0.035, kShakerLength)};
        },
        [&](const auto& c) { return c[0] * filter.Band(rng_.Signed()); });
}

void InstrumentRenderer::Snap(const Note& note, AudioBuffer& out) {
    Filter body(sampleRate_, 1700, 1.2), air(sampleRate_, 3500, 0.7);
    PlayVoice<2>(
        out, note.start, kSnapLength,
        [&](double t) {
            const double level = 0.14 * note.velocity * std::min(1.0, t / 0.001);
            return std::array{level * DecayTo(t, 0.06, kSnapLength), 0.3 * level * DecayTo(t, 0.02, kSnapLength)};
        },
        [&](const auto& c) {
            // One draw feeds both filters, so the layers share the same noise; a second draw would
            // also change the random numbers of every later note.
            const double noise = rng_.Signed();
            return c[0] * body.Band(noise) + c[1] * air.High(noise);
        });
}

}  // namespace lumora::assets
