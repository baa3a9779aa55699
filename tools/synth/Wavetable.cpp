/*
 * Sums sine harmonics into one cycle scaled to a peak of 1, so a lookup needs no trigonometry.
 */
#include "synth/Wavetable.h"

#include <cmath>
#include <numbers>

namespace lumora::assets {

Wavetable::Wavetable(std::span<const double> amplitudes) : table_(kSize + 1, 0.0) {
    double peak = 0;
    for (std::size_t i = 0; i < kSize; ++i) {
        const double angle = 2 * std::numbers::pi * static_cast<double>(i) / kSize;
        double value = 0;
        for (std::size_t h = 0; h < amplitudes.size(); ++h)
            value += amplitudes[h] * std::sin(angle * static_cast<double>(h + 1));
        table_[i] = value;
        peak = std::max(peak, std::fabs(value));
    }
    // Dividing by the largest magnitude makes loudness independent of how many harmonics were
    // added.
    for (double& v : table_) v /= peak;
    // The extra entry repeats the start, letting At() interpolate from the last step across the
    // wrap.
    table_[kSize] = table_[0];
}

Wavetable Wavetable::SoftSaw(int harmonics) {
    std::vector<double> amplitudes;
    for (int n = 1; n <= harmonics; ++n) amplitudes.push_back(1.0 / std::pow(n, 1.4));
    return Wavetable(amplitudes);
}

}  // namespace lumora::assets
