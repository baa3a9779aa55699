/*
 * Sends playback to the engine's audio output on this source's own channel, which is opened on
 * first use and then kept.
 */
#include "engine/media/AudioSource.h"

#include "engine/AudioOutput.h"
#include "engine/Engine.h"

namespace lumora {

int AudioSource::Channel() const {
    if (channel_ < 0) channel_ = engine().audio().OpenChannel();
    return channel_;
}

void AudioSource::SetVolume(float volume) {
    volume_ = volume;
    engine().audio().SetVolume(Channel(), volume);
}

void AudioSource::Play() {
    // Returns before a channel is opened; a sound already playing goes on.
    if (clip.empty()) return;
    engine().audio().Play(Channel(), clip, volume_);
}

void AudioSource::Stop() { engine().audio().Stop(Channel()); }

bool AudioSource::IsPlaying() const { return engine().audio().IsPlaying(Channel()); }

}  // namespace lumora
