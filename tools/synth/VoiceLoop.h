#pragma once

#include <algorithm>
#include <array>
#include <cstddef>

#include "synth/AudioBuffer.h"

namespace lumora::assets {

// Control values (envelopes, modulation depths) are worked out once per
// this many samples and ramped linearly in between: inaudible, and it
// saves most of the soundtrack's exponentials.
constexpr std::size_t kControlStep = 16;

// Plays one voice into `out` from `start` for `length` seconds.
// `control(t)` gives N slowly changing values at time t after the start;
// `sample(values)` gives the next output sample from their ramped values.
template <std::size_t N, class Control, class Sample>
void PlayVoice(AudioBuffer& out, double start, double length, Control control, Sample sample) {
    const std::size_t first = out.IndexAt(start);
    const std::size_t end = std::min(out.size(), out.IndexAt(start + length));
    const double rate = out.sampleRate();
    std::array<double, N> from = control(0.0);
    for (std::size_t block = first; block < end; block += kControlStep) {
        const std::array<double, N> to = control(static_cast<double>(block + kControlStep - first) / rate);
        const std::size_t blockEnd = std::min(end, block + kControlStep);
        for (std::size_t i = block; i < blockEnd; ++i) {
            const double along = static_cast<double>(i - block) / kControlStep;
            std::array<double, N> values;
            for (std::size_t k = 0; k < N; ++k) values[k] = from[k] + (to[k] - from[k]) * along;
            out[i] += static_cast<float>(sample(values));
        }
        from = to;
    }
}

}  // namespace lumora::assets
