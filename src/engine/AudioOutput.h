#pragma once

#include <string>

namespace lumora {

// The sound device: numbered channels that each play one clip at a time.
// AudioSource components talk to it; nothing else does.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    virtual int OpenChannel() = 0;
    // Starts `clip` from its beginning, cutting off what the channel played.
    virtual void Play(int channel, const std::string& clip, float volume) = 0;
    virtual void Stop(int channel) = 0;
    // True from the moment Play is called until the clip ends or is stopped.
    virtual bool IsPlaying(int channel) const = 0;
    virtual void SetVolume(int channel, float volume) = 0;
    // Lets the device's time run on; a real device ignores it.
    virtual void Advance(double /*seconds*/) {}
};

}  // namespace lumora
