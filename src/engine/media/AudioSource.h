#pragma once

#include <string>

#include "engine/Component.h"

namespace lumora {

// One sound source: a clip, a volume, play, stop and is-playing. Clips are
// the names of sound files in the data folder. It never loops.
class AudioSource : public Component {
public:
    std::string clip;

    float volume() const { return volume_; }
    void SetVolume(float volume);
    void Play();
    void Stop();
    bool IsPlaying() const;

private:
    int Channel() const;

    float volume_ = 1;
    mutable int channel_ = -1;
};

}  // namespace lumora
