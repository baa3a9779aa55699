#include "backends/sdl/RateDoubler.h"
#include "backends/sdl/SampleRounding.h"
#include "backends/sdl/WideVectors.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace lumora {

namespace {

// oggenc's cutoff, as a share of the input's Nyquist frequency.
constexpr double kCutoff = 0.8;
// A Kaiser window's beta, for the stopband past 100 dB over this span.
constexpr double kBeta = 10.0;

// The modified Bessel function of order zero, by its series (the browser's
// C++ library has no std::cyl_bessel_i).
double BesselI0(double x) {
    double sum = 1;
    double term = 1;
    for (int k = 1; term > 1e-12 * sum; ++k) {
        term *= (x / (2 * k)) * (x / (2 * k));
        sum += term;
    }
    return sum;
}

// The filter's tap `t` input samples from the output sample.
double Tap(double t) {
    const double span = static_cast<double>(RateDoubler::kDelay);
    const double x = std::numbers::pi * kCutoff * t;
    const double sinc = t == 0 ? 1 : std::sin(x) / x;
    return kCutoff * sinc * BesselI0(kBeta * std::sqrt(1 - (t / span) * (t / span))) / BesselI0(kBeta);
}

}  // namespace

RateDoubler::RateDoubler(std::size_t largestBlock) : window_(2 * kDelay) {
    window_.reserve(2 * kDelay + std::max(largestBlock, kFlushSamples / 2));
    double on = Tap(0);
    double between = 0;
    for (std::size_t k = 0; k < kPairs; ++k) on += 2 * Tap(static_cast<double>(k + 1));
    for (std::size_t k = 0; k <= kPairs; ++k) between += 2 * Tap(static_cast<double>(k) + 0.5);
    // Each phase sums to exactly one: a constant stays that constant.
    onSample_ = static_cast<float>(Tap(0) / on);
    for (std::size_t k = 0; k < kPairs; ++k) onPairs_[k] = static_cast<float>(Tap(static_cast<double>(k + 1)) / on);
    for (std::size_t k = 0; k <= kPairs; ++k)
        betweenPairs_[k] = static_cast<float>(Tap(static_cast<double>(k) + 0.5) / between);
}

// Each pair of output samples sums its taps in registers, the taps' loops
// unrolled, so that the compiler vectorises the loop over the samples: four
// or eight pairs at a time, each input read once for both phases and the
// sums never stored between taps. The taps are added in the same order as
// ever, so the samples are the same to the bit.
LUMORA_WIDE_VECTORS void RateDoubler::Interpolate(const float* middle, std::size_t count,
                                                  std::span<std::int16_t> out) const {
    std::int16_t* to = out.data();
    for (std::size_t i = 0; i < count; ++i) {
        // The earlier samples are reached backwards from the sample's own
        // place (an unsigned index below it would wrap).
        const float* at = middle + i;
        float on = onSample_ * *at;
        for (std::size_t k = 0; k < kPairs; ++k) on += onPairs_[k] * (*(at - (1 + k)) + at[1 + k]);
        float between = 0;
        for (std::size_t k = 0; k <= kPairs; ++k) between += betweenPairs_[k] * (*(at - k) + at[1 + k]);
        to[2 * i] = ToSample(on);
        to[2 * i + 1] = ToSample(between);
    }
}

// The last block's end becomes the history of the next.
std::span<float> RateDoubler::StartBlock(std::size_t largest) {
    if (window_.size() > 2 * kDelay) std::copy(window_.end() - 2 * kDelay, window_.end(), window_.begin());
    window_.resize(2 * kDelay + largest);
    return std::span(window_).subspan(2 * kDelay);
}

void RateDoubler::EndBlock(std::size_t samples) {
    window_.resize(2 * kDelay + samples);
    next_ = 0;
}

std::size_t RateDoubler::DoubleNext(std::span<std::int16_t> out) {
    const std::size_t count = std::min(out.size(), left()) / 2;
    Interpolate(window_.data() + kDelay + next_, count, out);
    next_ += count;
    return 2 * count;
}

void RateDoubler::Double(std::span<const std::int16_t> in, std::span<std::int16_t> out) {
    NextBlock(in.size(), [in](std::span<float> room) {
        std::copy(in.begin(), in.end(), room.begin());
        return in.size();
    });
    DoubleNext(out);
}

void RateDoubler::LastBlock() {
    NextBlock(kFlushSamples / 2, [](std::span<float> room) {
        std::fill(room.begin(), room.end(), 0.0f);
        return room.size();
    });
}

void RateDoubler::Flush(std::span<std::int16_t> out) {
    LastBlock();
    DoubleNext(out);
}

}  // namespace lumora
