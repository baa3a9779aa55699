#pragma once

#include <algorithm>
#include <span>
#include <vector>

namespace lumora::assets {

// One cycle of a wave built from its harmonics, read with linear
// interpolation. Building from harmonics keeps it band-limited, so even at
// 22 kHz the pads carry no aliasing hiss.
class Wavetable {
public:
    // amplitudes[0] is the fundamental, amplitudes[1] the second harmonic, ...
    explicit Wavetable(std::span<const double> amplitudes);
    // A sawtooth whose harmonics roll off faster than 1/n: warm, not buzzy.
    static Wavetable SoftSaw(int harmonics);

    // `phase` in cycles; any value, only its fraction counts. Inline: the
    // soundtrack reads a table a few hundred million times.
    double At(double phase) const {
        double fraction = phase - static_cast<double>(static_cast<long>(phase));
        if (fraction < 0) fraction += 1;
        const double position = fraction * kSize;
        // Rounding can put a phase just below a whole number at the table's end.
        const std::size_t index = std::min(static_cast<std::size_t>(position), kSize - 1);
        const double rest = position - static_cast<double>(index);
        return table_[index] + (table_[index + 1] - table_[index]) * rest;
    }

private:
    static constexpr std::size_t kSize = 2048;

    std::vector<double> table_;
};

}  // namespace lumora::assets
