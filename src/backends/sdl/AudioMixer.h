#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "backends/sdl/VorbisStream.h"

namespace lumora {

// The game's channels mixed into the sound device's buffers: mono 16-bit
// samples at the device's rate, the format the effects are kept in and the
// music is encoded at, so nothing is converted while it plays. Each channel
// plays one effect or the one music stream, never looped. Mix runs on the
// device's thread; the caller holds the device's lock around every other
// call. A buffer with nothing playing is only cleared.
class AudioMixer {
public:
    // The longest buffer mixed in one pass; a longer one is mixed in parts.
    explicit AudioMixer(std::size_t bufferSamples);

    void AddChannel() { voices_.emplace_back(); }
    // `samples` must outlive the play (the caller keeps its effects).
    void PlayEffect(int channel, std::span<const std::int16_t> samples, float volume);
    // One stream at a time: a track started on one channel ends another's.
    void PlayMusic(int channel, std::unique_ptr<VorbisStream> stream, float volume);
    // Frees the channel's stream, if it has one.
    void Stop(int channel);
    bool IsPlaying(int channel) const;
    bool AnyPlaying() const;
    void SetVolume(int channel, float volume);

    // Fills `out`; true when the music ended in it (its stream is freed).
    bool Mix(std::span<std::int16_t> out);

    struct Voice {
        std::span<const std::int16_t> effect;
        std::size_t position = 0;
        std::unique_ptr<VorbisStream> music;
        int gain = 0;  // 32768 is full volume
    };

private:
    Voice* Find(int channel);
    // The one voice playing, if only one is; `playing` is how many are.
    Voice* OnlyPlaying(std::size_t& playing);
    bool MixPart(std::span<std::int16_t> out);
    bool MixAlone(Voice& voice, std::span<std::int16_t> out);
    void AddEffect(Voice& voice, std::span<std::int32_t> sum) const;
    bool AddMusic(Voice& voice, std::span<std::int32_t> sum);

    std::vector<Voice> voices_;
    std::vector<std::int32_t> sum_;  // one pass's samples before clipping
    std::vector<std::int16_t> decoded_;  // one pass of the music
};

}  // namespace lumora
