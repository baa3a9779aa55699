#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/media/AudioSource.h"

namespace lumora {

// The music: an endless random rotation of tracks while music is on. Each
// track ends by itself; the next is chosen on the following fixed step.
class SoundtrackPlayer : public Component {
public:
    Ref<AudioSource> audioPlayer;
    std::vector<std::string> soundtracks;

    void OnCreate() override;
    void OnFirstEnable() override;
    void OnFixedStep() override;
    // A track to choose now; while one plays, its end wakes the loop.
    double NextDueTime() const override;
};

}  // namespace lumora
