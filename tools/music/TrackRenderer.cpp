/*
 * Plays each part of a score into a buffer of its own and adds it, at its gain, to a dry mix and
 * to the inputs of a reverb and an echo. One pass over the samples then runs both effects, adds
 * their output to the dry signal and cuts the lows. Fades and normalisation work on the finished
 * buffer.
 */
#include "music/TrackRenderer.h"

#include "music/InstrumentRenderer.h"
#include "synth/Echo.h"
#include "synth/Filter.h"
#include "synth/Reverb.h"

namespace lumora::assets {

namespace {
constexpr double kFadeInSeconds = 3.0;
constexpr double kFadeOutSeconds = 7.0;
constexpr double kPeak = 0.708;  // -3 dBFS
constexpr double kEchoTone = 2800;
constexpr double kEchoReturn = 0.55;
constexpr double kEchoIntoReverb = 0.35;
// Nothing useful lives below this; removing it keeps the peak for music.
constexpr double kLowCut = 35;
constexpr std::uint64_t kVoiceSeedSalt = 0xA0D10;
}  // namespace

AudioBuffer TrackRenderer::Render(const Score& score, const TrackPlan& plan) const {
    AudioBuffer mix(sampleRate_, score.seconds);
    AudioBuffer toReverb(sampleRate_, score.seconds);
    AudioBuffer toEcho(sampleRate_, score.seconds);
    InstrumentRenderer instruments(sampleRate_, plan.seed ^ kVoiceSeedSalt);
    for (const Part& part : score.parts) {
        AudioBuffer played(sampleRate_, score.seconds);
        for (const Note& note : part.notes) instruments.Play(part.instrument, note, played);
        mix.Mix(played, part.gain);
        // The sends are scaled by the gain as well: a part at gain 0.5 with a reverbSend of 0.4
        // reaches the reverb at 0.2, so turning a part down lowers its reverb too.
        toReverb.Mix(played, part.gain * part.reverbSend);
        toEcho.Mix(played, part.gain * part.echoSend);
    }

    Echo echo(sampleRate_, plan.mix.echoBeats * plan.BeatSeconds(), plan.mix.echoFeedback, kEchoTone);
    Reverb room(sampleRate_, plan.mix.reverbSize, plan.mix.reverbDamping);
    Filter lowCut(sampleRate_, kLowCut);
    for (std::size_t i = 0; i < mix.size(); ++i) {
        const double repeats = echo.Process(toEcho[i]);
        const double reverberated = room.Process(static_cast<float>(toReverb[i] + kEchoIntoReverb * repeats));
        mix[i] = static_cast<float>(lowCut.High(mix[i] + kEchoReturn * repeats + plan.mix.reverbReturn * reverberated));
    }
    mix.FadeIn(kFadeInSeconds);
    mix.FadeOut(kFadeOutSeconds);
    // This comes after the fades, so the peak is measured on what is really heard.
    mix.Normalise(kPeak);
    return mix;
}

}  // namespace lumora::assets
