#pragma once

#include "engine/Types.h"

namespace lumora {

// The look of a particle burst, as a function of its age: particles fly out
// from the centre, slowing down, and shrink and fade as they go. Each burst
// (a play of the effect) scatters its particles a little differently, but
// the same burst always looks the same, so nothing reads a random source.
struct ParticleBurst {
    static constexpr int kCount = 20;

    // Offset from the effect's centre and size of the particle's bright
    // core, both in cells (the side of the effect's box), y down; alpha
    // multiplies the start colour's.
    struct Particle {
        Vec2 offset;
        float size = 0;
        float alpha = 0;
    };

    static bool IsRunning(double age, double duration) { return duration > 0 && age >= 0 && age < duration; }
    static Particle At(int index, int burst, double age, double duration);
};

}  // namespace lumora
