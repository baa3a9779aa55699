#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace lumora {

// Doubles a mono stream's sample rate: the music is kept and decoded at
// 22.05 kHz, which costs little more than half of decoding it at the
// device's 44.1 kHz. A Kaiser-windowed sinc cut off where oggenc's
// resampler cuts off the tracks it doubles (at 0.8 of the input's Nyquist
// frequency, 8.8 kHz), so the tracks sound as they did encoded at 44.1 kHz:
// flat to 7 kHz, and the images above 11.5 kHz more than 100 dB down. Every
// other output sample is the sum of kPairs symmetric pairs of input
// samples, those between of kPairs + 1; each constant stays that constant.
// The output lags the input by kDelay input samples; Flush gives out what
// is left at the end, down to silence, so a track ends without a click.
class RateDoubler {
public:
    static constexpr std::size_t kPairs = 14;
    static constexpr std::size_t kDelay = kPairs + 1;

    // Room for blocks of up to `largestBlock` input samples is made at
    // once, so that doubling allocates nothing on the audio thread.
    explicit RateDoubler(std::size_t largestBlock);

    // Writes 2 * in.size() samples to `out`, which must hold them.
    void Double(std::span<const std::int16_t> in, std::span<std::int16_t> out);
    // The rest of the output once the input has ended: kFlushSamples.
    static constexpr std::size_t kFlushSamples = 4 * kDelay;
    void Flush(std::span<std::int16_t> out);

private:
    void Interpolate(std::size_t count, std::span<std::int16_t> out) const;

    float onSample_ = 1;  // the middle tap of the samples on the input's
    std::array<float, kPairs> onPairs_{};  // at distances 1, 2, ...
    std::array<float, kPairs + 1> betweenPairs_{};  // at distances 1/2, 3/2, ...
    std::vector<float> window_;  // 2 * kDelay earlier samples, then the block
};

}  // namespace lumora
