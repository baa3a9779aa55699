/*
 * Holds a clip whose length is fixed at construction, with edits that work in place. Times become
 * sample positions through IndexAt, which rounds to the nearest sample. Fades can lower the peak,
 * so normalise after them when the final level matters.
 */
#include "synth/AudioBuffer.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <numbers>

namespace lumora::assets {

namespace {
double RaisedCosine(double t) { return 0.5 - 0.5 * std::cos(std::numbers::pi * std::clamp(t, 0.0, 1.0)); }
}  // namespace

AudioBuffer::AudioBuffer(int sampleRate, double seconds)
    : sampleRate_(sampleRate), samples_(static_cast<std::size_t>(std::lround(seconds * sampleRate)), 0.0f) {
    assert(sampleRate > 0 && seconds >= 0 && "AudioBuffer: give a positive rate and a length of zero or more");
}

// Negative times give 0, but times past the end are not limited, so callers must check the bound
// or use Accumulate.
std::size_t AudioBuffer::IndexAt(double seconds) const {
    return static_cast<std::size_t>(std::max(0L, std::lround(seconds * sampleRate_)));
}

void AudioBuffer::Accumulate(std::size_t i, double value) {
    if (i < samples_.size()) samples_[i] += static_cast<float>(value);
}

// Both clips are lined up at their first sample, and whatever `other` has beyond this clip's end
// is dropped.
void AudioBuffer::Mix(const AudioBuffer& other, double gain) {
    assert(other.sampleRate_ == sampleRate_ && "AudioBuffer::Mix: resample before mixing clips of different rates");
    const std::size_t count = std::min(size(), other.size());
    for (std::size_t i = 0; i < count; ++i) samples_[i] += static_cast<float>(other.samples_[i] * gain);
}

float AudioBuffer::Peak() const {
    float peak = 0;
    for (float s : samples_) peak = std::max(peak, std::fabs(s));
    return peak;
}

void AudioBuffer::Normalise(double peak) {
    const float loudest = Peak();
    // A silent clip stays as it is, which also avoids dividing by zero.
    if (loudest <= 0) return;
    const auto scale = static_cast<float>(peak / loudest);
    for (float& s : samples_) s *= scale;
}

void AudioBuffer::FadeIn(double seconds) {
    const std::size_t count = std::min(size(), IndexAt(seconds));
    for (std::size_t i = 0; i < count; ++i)
        samples_[i] *= static_cast<float>(RaisedCosine(static_cast<double>(i) / static_cast<double>(count)));
}

// A fade longer than the clip covers all of it. Over four samples the factors are about 0.85, 0.5,
// 0.15 and 0.
void AudioBuffer::FadeOut(double seconds) {
    const std::size_t count = std::min(size(), IndexAt(seconds));
    const std::size_t from = size() - count;
    for (std::size_t i = from; i < size(); ++i) {
        // The last sample lands exactly on zero.
        samples_[i] *=
            static_cast<float>(RaisedCosine(static_cast<double>(size() - 1 - i) / static_cast<double>(count)));
    }
}

}  // namespace lumora::assets
