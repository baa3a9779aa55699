#pragma once

#include "engine/Component.h"
#include "engine/Types.h"

namespace lumora {

// A burst of particles at its object. The renderer animates each burst from
// the moment of Play for `duration` seconds.
class ParticleEffect : public Component {
public:
    Rgba startColor{1, 1, 1, 1};
    float duration = 0.6f;

    void Play();
    int playCount() const { return playCount_; }
    double startedAt() const { return startedAt_; }

private:
    int playCount_ = 0;
    double startedAt_ = -1;
};

}  // namespace lumora
