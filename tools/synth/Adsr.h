#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace lumora::assets {

// Attack, decay, sustain, release, in seconds (sustain as a level). A note
// is "held" for its written length and then releases.
struct Adsr {
    double attack = 0.005;
    double decay = 0.3;
    double sustain = 0.7;
    double release = 0.3;

    // The level `t` seconds after the note starts.
    double At(double t, double held) const {
        if (t < held) return Held(t);
        const double r = (t - held) / release;
        if (r >= 1) return 0;
        // Quadratic release: quick at first like a real decay, and flat
        // where it meets silence.
        return Held(held) * (1 - r) * (1 - r);
    }
    double Length(double held) const { return held + release; }

private:
    double Held(double t) const {
        if (t < attack) return 0.5 - 0.5 * std::cos(std::numbers::pi * t / attack);
        return sustain + (1 - sustain) * std::exp(-(t - attack) / decay);
    }
};

}  // namespace lumora::assets
