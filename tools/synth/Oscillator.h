#pragma once

#include <cmath>
#include <numbers>

#include "synth/Wavetable.h"

namespace lumora::assets {

// A phase that runs at a (possibly changing) frequency; reads it as a sine,
// a phase-modulated sine (for FM voices) or a wavetable. The sine comes
// from a table: the soundtrack reads hundreds of millions of them.
class Oscillator {
public:
    explicit Oscillator(int sampleRate, double phase = 0) : sampleRate_(sampleRate), phase_(phase) {}

    double Sine(double frequency) { return Table(SineTable(), frequency); }
    // sin(phase + offset): two of these, one offsetting the other, make FM.
    double Modulated(double frequency, double offsetRadians) {
        const double value = SineTable().At(phase_ + offsetRadians / (2 * std::numbers::pi));
        Advance(frequency);
        return value;
    }
    double Table(const Wavetable& table, double frequency) {
        const double value = table.At(phase_);
        Advance(frequency);
        return value;
    }

private:
    static const Wavetable& SineTable() {
        static const double kFundamental[] = {1.0};
        static const Wavetable table(kFundamental);
        return table;
    }
    void Advance(double frequency) {
        phase_ += frequency / sampleRate_;
        phase_ -= std::floor(phase_);
    }

    int sampleRate_;
    double phase_;
};

// An exponential decay with time constant `tau` that reaches exactly zero
// at `length`, so a voice can stop rendering there without a click.
inline double DecayTo(double t, double tau, double length) {
    const double floor = std::exp(-length / tau);
    return t >= length ? 0.0 : (std::exp(-t / tau) - floor) / (1 - floor);
}

}  // namespace lumora::assets
