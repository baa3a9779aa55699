/*
 * Playing counts the start and stamps it with engine time.
 */
#include "platform/media/ParticleEffect.h"

#include "platform/Engine.h"

namespace lumora {

void ParticleEffect::Play() {
    ++playCount_;
    startedAt_ = engine().time();
}

}  // namespace lumora
