/*
 * Splits a signal into low, band and high parts using two state values carried from sample to
 * sample. Tune sets the coefficients and leaves that state alone, so the cutoff can move
 * mid-sound.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace lumora::assets {

// A state-variable filter in the trapezoidal (zero-delay) form: stable
// while its cutoff moves every sample, which the plucks and pads need.
class Filter {
public:
    struct Outputs {
        double low;
        double band;
        double high;
    };

    Filter(int sampleRate, double cutoff, double q = 0.707) : sampleRate_(sampleRate) { Tune(cutoff, q); }

    void Tune(double cutoff, double q = 0.707) {
        // The tangent grows without bound towards half the sample rate, so the cutoff stops at
        // 0.45 of it: 19845 Hz at 44100.
        const double nyquistSafe = std::min(cutoff, 0.45 * sampleRate_);
        const double g = std::tan(std::numbers::pi * nyquistSafe / sampleRate_);
        k_ = 1 / q;
        a1_ = 1 / (1 + g * (g + k_));
        a2_ = g * a1_;
        a3_ = g * a2_;
    }

    Outputs Process(double input) {
        const double v3 = input - s2_;
        const double v1 = a1_ * s1_ + a2_ * v3;
        const double v2 = s2_ + a2_ * s1_ + a3_ * v3;
        s1_ = 2 * v1 - s1_;
        s2_ = 2 * v2 - s2_;
        return {v2, v1, input - k_ * v1 - v2};
    }
    // Low, Band and High each advance the state, so call one per sample, or Process for several
    // outputs.
    double Low(double input) { return Process(input).low; }
    double Band(double input) { return Process(input).band; }
    double High(double input) { return Process(input).high; }

private:
    int sampleRate_;
    double k_ = 0, a1_ = 0, a2_ = 0, a3_ = 0;
    double s1_ = 0, s2_ = 0;
};

}  // namespace lumora::assets
