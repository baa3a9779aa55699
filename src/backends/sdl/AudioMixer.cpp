/*
 * Adds the playing channels' samples into 32-bit sums and clips them to 16 bits once at the end.
 * Mix cuts the buffer into parts no longer than the scratch buffers; a part is cleared when
 * nothing plays, written directly when one voice plays, and summed otherwise. A voice plays while
 * it holds a music stream or its position is short of its effect's end, so mixing itself moves
 * both towards their end. Calls with a channel number that was never added do nothing.
 */
#include "backends/sdl/AudioMixer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace lumora {

namespace {

constexpr int kUnityShift = 15;

// Volume as a fixed-point factor, clamped to 0..1 first: 0.5 becomes 16384, and anything from 1 up
// becomes 32768.
int GainOf(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * (1 << kUnityShift))); }

void AddScaled(std::span<const std::int16_t> samples, int gain, std::span<std::int32_t> sum) {
    // The product of a 16-bit sample and a gain of at most 32768 fits an int. The shift rounds
    // down: at gain 16384, 1001 adds 500 and -1001 adds -501.
    for (std::size_t i = 0; i < samples.size(); ++i) sum[i] += (samples[i] * gain) >> kUnityShift;
}

// The same samples as AddScaled onto silence gives.
void Scale(std::span<std::int16_t> samples, int gain) {
    if (gain == 1 << kUnityShift) return;
    for (std::int16_t& s : samples) s = static_cast<std::int16_t>((s * gain) >> kUnityShift);
}

bool Plays(const AudioMixer::Voice& v) { return v.music || v.position < v.effect.size(); }

}  // namespace

// At least one sample a part: with a size of 0, the loop in Mix would never advance.
AudioMixer::AudioMixer(std::size_t bufferSamples)
    : sum_(std::max<std::size_t>(bufferSamples, 1)), decoded_(sum_.size()) {}

// The pointer is into the vector, so it holds only until a channel is added.
AudioMixer::Voice* AudioMixer::Find(int channel) {
    return channel >= 0 && channel < static_cast<int>(voices_.size()) ? &voices_[static_cast<std::size_t>(channel)]
                                                                       : nullptr;
}

void AudioMixer::PlayEffect(int channel, std::span<const std::int16_t> samples, float volume) {
    Voice* voice = Find(channel);
    if (!voice) return;
    // Also puts the position back to 0; otherwise the new effect would start where the last one
    // had got to.
    Stop(channel);
    voice->effect = samples;
    voice->gain = GainOf(volume);
}

void AudioMixer::PlayMusic(int channel, std::unique_ptr<VorbisStream> stream, float volume) {
    Voice* voice = Find(channel);
    if (!voice) return;
    for (Voice& other : voices_) other.music.reset();
    Stop(channel);
    voice->music = std::move(stream);
    voice->gain = GainOf(volume);
}

void AudioMixer::Stop(int channel) {
    Voice* voice = Find(channel);
    if (!voice) return;
    voice->effect = {};
    voice->position = 0;
    voice->music.reset();
}

bool AudioMixer::IsPlaying(int channel) const {
    if (channel < 0 || channel >= static_cast<int>(voices_.size())) return false;
    return Plays(voices_[static_cast<std::size_t>(channel)]);
}

bool AudioMixer::AnyPlaying() const { return std::any_of(voices_.begin(), voices_.end(), Plays); }

void AudioMixer::SetVolume(int channel, float volume) {
    if (Voice* voice = Find(channel)) voice->gain = GainOf(volume);
}

AudioMixer::Voice* AudioMixer::OnlyPlaying(std::size_t& playing) {
    Voice* only = nullptr;
    playing = 0;
    for (Voice& voice : voices_) {
        if (!Plays(voice)) continue;
        only = &voice;
        ++playing;
    }
    return playing == 1 ? only : nullptr;
}

bool AudioMixer::Mix(std::span<std::int16_t> out) {
    bool ended = false;
    for (std::size_t start = 0; start < out.size(); start += sum_.size())
        ended |= MixPart(out.subspan(start, std::min(sum_.size(), out.size() - start)));
    return ended;
}

bool AudioMixer::MixPart(std::span<std::int16_t> out) {
    std::size_t playing = 0;
    if (Voice* only = OnlyPlaying(playing)) return MixAlone(*only, out);
    if (playing == 0) {
        std::memset(out.data(), 0, out.size_bytes());
        return false;
    }
    const std::span<std::int32_t> sum(sum_.data(), out.size());
    std::fill(sum.begin(), sum.end(), 0);
    bool ended = false;
    for (Voice& voice : voices_) {
        if (voice.music) ended |= AddMusic(voice, sum);
        if (voice.position < voice.effect.size()) AddEffect(voice, sum);
    }
    // Clipped only after every voice is in: 30000 + 10000 - 15000 gives 25000, where clipping
    // after each step would give 17767.
    std::transform(sum.begin(), sum.end(), out.begin(),
                   [](std::int32_t s) { return static_cast<std::int16_t>(std::clamp(s, -32768, 32767)); });
    return ended;
}

// A voice alone, at most at full volume, cannot clip: it goes straight into
// the buffer (the music as it plays on the menu costs no more than its
// decoding).
bool AudioMixer::MixAlone(Voice& voice, std::span<std::int16_t> out) {
    std::size_t got = 0;
    bool ended = false;
    if (voice.music) {
        got = voice.music->Read(out);
        // A short read is taken as the end. Music whose last sample just fills the buffer still
        // counts as playing, until the next read falls short.
        ended = got < out.size();
        if (ended) voice.music.reset();
    } else {
        got = std::min(out.size(), voice.effect.size() - voice.position);
        std::copy_n(voice.effect.begin() + static_cast<std::ptrdiff_t>(voice.position), got, out.begin());
        voice.position += got;
    }
    Scale(out.first(got), voice.gain);
    // What the voice did not fill would otherwise keep the buffer's old contents.
    std::fill(out.begin() + static_cast<std::ptrdiff_t>(got), out.end(), std::int16_t{0});
    return ended;
}

void AudioMixer::AddEffect(Voice& voice, std::span<std::int32_t> sum) const {
    const auto part = voice.effect.subspan(voice.position, std::min(sum.size(), voice.effect.size() - voice.position));
    AddScaled(part, voice.gain, sum);
    voice.position += part.size();
}

bool AudioMixer::AddMusic(Voice& voice, std::span<std::int32_t> sum) {
    const std::size_t got = voice.music->Read(std::span(decoded_.data(), sum.size()));
    AddScaled(std::span(decoded_.data(), got), voice.gain, sum);
    if (got == sum.size()) return false;
    voice.music.reset();
    return true;
}

}  // namespace lumora
