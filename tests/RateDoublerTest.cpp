// The filter that doubles the music's rate from 22.05 to 44.1 kHz, fed tones
// and measured by what comes out.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdint>
#include <numbers>
#include <random>
#include <vector>

#include "backends/sdl/RateDoubler.h"

namespace lumora {
namespace {

using Samples = std::vector<std::int16_t>;
constexpr double kInRate = 22050;

Samples Doubled(const Samples& in, std::size_t block) {
    RateDoubler doubler(block);
    Samples out(2 * in.size() + RateDoubler::kFlushSamples);
    for (std::size_t from = 0; from < in.size(); from += block) {
        const std::size_t count = std::min(block, in.size() - from);
        doubler.Double(std::span(in).subspan(from, count), std::span(out).subspan(2 * from, 2 * count));
    }
    doubler.Flush(std::span(out).subspan(2 * in.size()));
    return out;
}

// The same, each block filled in place and doubled into pieces of `piece`
// outputs (the last of a block may be shorter), as the music stream reads it.
Samples DoubledInPieces(const Samples& in, std::size_t block, std::size_t piece) {
    RateDoubler doubler(block);
    Samples out;
    std::vector<std::int16_t> part(piece);
    const auto drain = [&] {
        while (doubler.left() > 0) {
            const std::size_t wrote = doubler.DoubleNext(part);
            out.insert(out.end(), part.begin(), part.begin() + static_cast<std::ptrdiff_t>(wrote));
        }
    };
    for (std::size_t from = 0; from < in.size(); from += block) {
        doubler.NextBlock(block, [&](std::span<float> room) {
            const std::size_t count = std::min(room.size(), in.size() - from);
            std::copy_n(in.begin() + static_cast<std::ptrdiff_t>(from), count, room.begin());
            return count;
        });
        drain();
    }
    doubler.LastBlock();
    drain();
    return out;
}

Samples Tone(double hertz, double amplitude, std::size_t count) {
    Samples tone(count);
    for (std::size_t i = 0; i < count; ++i)
        tone[i] = static_cast<std::int16_t>(std::lround(amplitude * std::sin(2 * std::numbers::pi * hertz * static_cast<double>(i) / kInRate)));
    return tone;
}

// The amplitude of `hertz` in a tenth of a second of the output, past the
// filter's start: a whole number of cycles of any multiple of 10 Hz.
double AmplitudeAt(const Samples& out, double hertz) {
    const std::size_t start = 1000;
    const std::size_t count = 4410;
    std::complex<double> sum;
    for (std::size_t i = 0; i < count; ++i)
        sum += static_cast<double>(out[start + i]) * std::polar(1.0, -2 * std::numbers::pi * hertz * static_cast<double>(i) / (2 * kInRate));
    return 2 * std::abs(sum) / static_cast<double>(count);
}

double Decibels(double ratio) { return 20 * std::log10(std::max(ratio, 1e-12)); }

// Flat where oggenc's resampler is (the tracks were doubled by it before),
// cut off where it is, and the images a doubling makes, at 22050 Hz less
// the tone, gone.
TEST(RateDoubler, KeepsTheBandOggencKeptAndEndsTheImages) {
    struct Case {
        double hertz, gain, tolerance;  // dB
    };
    const double amplitude = 16000;
    for (const Case c : {Case{30, 0, 0.01}, Case{1000, 0, 0.01}, Case{5000, 0, 0.01}, Case{7000, -0.03, 0.05},
                         Case{8000, -1.1, 0.3}, Case{8800, -5.5, 1}, Case{10000, -24, 3}}) {
        SCOPED_TRACE(c.hertz);
        const Samples out = Doubled(Tone(c.hertz, amplitude, 4000), 4000);
        EXPECT_NEAR(Decibels(AmplitudeAt(out, c.hertz) / amplitude), c.gain, c.tolerance);
        EXPECT_LT(Decibels(AmplitudeAt(out, kInRate - c.hertz) / amplitude), -90) << "the image";
    }
}

// The music is doubled in blocks of whatever the decoder gives: the seams
// must not show, a constant must stay exactly that constant after the
// filter's delay, and Flush must give out the end.
TEST(RateDoubler, BlocksOfAnySizeMakeOneStreamAndAConstantStaysExact) {
    std::mt19937 random(7);
    std::uniform_int_distribution<int> sample(-20000, 20000);
    Samples noise(1500);
    for (std::int16_t& s : noise) s = static_cast<std::int16_t>(sample(random));
    const Samples whole = Doubled(noise, noise.size());
    for (const std::size_t block : {std::size_t{1}, std::size_t{7}, std::size_t{256}, std::size_t{300}})
        EXPECT_EQ(Doubled(noise, block), whole) << "in blocks of " << block;
    struct Pieces {
        std::size_t block;
        std::size_t piece;
    };
    for (const Pieces p : {Pieces{1500, 2}, Pieces{1500, 2048}, Pieces{300, 46}, Pieces{7, 6}, Pieces{256, 4096}})
        EXPECT_EQ(DoubledInPieces(noise, p.block, p.piece), whole) << "in blocks of " << p.block << ", pieces of " << p.piece;

    const Samples level(500, -1234);
    const Samples out = Doubled(level, 64);
    const std::size_t lag = 2 * RateDoubler::kDelay;
    EXPECT_EQ(out[0], 0) << "nothing comes out before the filter's delay";
    for (std::size_t i = lag + 2 * RateDoubler::kDelay; i + 2 * RateDoubler::kDelay < 2 * level.size(); ++i)
        ASSERT_EQ(out[i], -1234) << i;
    EXPECT_EQ(out.back(), 0) << "the flushed end falls back to silence";
    EXPECT_LT(out[2 * level.size() + 4], -600) << "the last input samples come out in the flush";
}

// A full-scale square wave rings past the sample limits at its edges: the
// overshoot is clipped, never wrapped round to the other sign.
TEST(RateDoubler, OvershootIsClippedNotWrapped) {
    Samples square(2000);
    for (std::size_t i = 0; i < square.size(); ++i) square[i] = (i / 50) % 2 ? std::int16_t{-32768} : std::int16_t{32767};
    const Samples out = Doubled(square, 512);
    for (std::size_t i = 2 * RateDoubler::kDelay + 1; i + 1 < 2 * square.size(); ++i) {
        const double neighbours = (out[i - 1] + out[i + 1]) / 2.0;
        ASSERT_LT(std::abs(out[i] - neighbours), 20000) << i;
    }
}

}  // namespace
}  // namespace lumora
