#pragma once

#include <cstdint>

namespace lumora::assets {

// A small seeded generator (SplitMix64). Every generator seeds its own with
// a fixed number, so each build writes the same bytes.
class Rng {
public:
    explicit Rng(std::uint64_t seed) : state_(seed) {}

    std::uint64_t Next() {
        std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ULL);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        return z ^ (z >> 31);
    }
    // Uniform in [0, 1).
    double Uniform() { return static_cast<double>(Next() >> 11) * 0x1.0p-53; }
    // Uniform in [low, high).
    double Range(double low, double high) { return low + (high - low) * Uniform(); }
    // Uniform in [-1, 1), as white noise is drawn.
    double Signed() { return Range(-1.0, 1.0); }
    // A whole number in 0..count-1.
    int Below(int count) { return static_cast<int>(Uniform() * count); }
    bool Chance(double probability) { return Uniform() < probability; }

private:
    std::uint64_t state_;
};

}  // namespace lumora::assets
