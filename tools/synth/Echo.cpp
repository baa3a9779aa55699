/*
 * Runs a circular delay line with a low-pass filter inside its feedback loop.
 */
#include "synth/Echo.h"

#include <cmath>

namespace lumora::assets {

Echo::Echo(int sampleRate, double delaySeconds, double feedback, double tone)
    : line_(static_cast<std::size_t>(std::lround(delaySeconds * sampleRate)), 0.0f),
      feedback_(feedback),
      tone_(sampleRate, tone) {}

float Echo::Process(float input) {
    // Read before overwriting: this slot holds what was written one full delay ago.
    const float delayed = line_[at_];
    line_[at_] = static_cast<float>(input + tone_.Low(delayed) * feedback_);
    at_ = (at_ + 1) % line_.size();
    return delayed;
}

}  // namespace lumora::assets
