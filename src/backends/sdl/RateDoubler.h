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

    // The same stream a part at a time, written where it is read: a block
    // of input is filled in place, by `fill` (the room for up to `largest`
    // samples in, how many it wrote out; each a whole number from -32768
    // to 32767, as a float), and then doubled into however many outputs
    // are asked for at a time. The last block's end is carried over.
    template <class Fill>
    std::size_t NextBlock(std::size_t largest, Fill&& fill) {
        const std::size_t got = fill(StartBlock(largest));
        EndBlock(got);
        return got;
    }
    // After the input's last block: the filter's silence, to be doubled as
    // a block of its own (kFlushSamples outputs).
    void LastBlock();
    // Doubles the block's next samples into `out`, two for each (an odd
    // last output is left); returns how many outputs it wrote.
    std::size_t DoubleNext(std::span<std::int16_t> out);
    // The block's outputs not yet doubled.
    std::size_t left() const { return 2 * (window_.size() - 2 * kDelay - next_); }

private:
    std::span<float> StartBlock(std::size_t largest);
    void EndBlock(std::size_t samples);
    void Interpolate(const float* middle, std::size_t count, std::span<std::int16_t> out) const;

    float onSample_ = 1;  // the middle tap of the samples on the input's
    std::array<float, kPairs> onPairs_{};  // at distances 1, 2, ...
    std::array<float, kPairs + 1> betweenPairs_{};  // at distances 1/2, 3/2, ...
    std::vector<float> window_;  // 2 * kDelay earlier samples, then the block
    std::size_t next_ = 0;  // the block's first sample not yet doubled
};

}  // namespace lumora
