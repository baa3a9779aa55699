/*
 * Play counts the burst and stamps its start in engine time.
 */
#include "engine/media/ParticleEffect.h"

#include "engine/Engine.h"

namespace lumora {

void ParticleEffect::Play() {
    ++playCount_;
    startedAt_ = engine().time();
}

}  // namespace lumora
