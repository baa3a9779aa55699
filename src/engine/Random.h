#pragma once

#include <cstdint>

namespace lumora {

class Engine;

// The engine's uniform generator (xoshiro256**). The same seed gives the
// same draws on every compiler and platform. Only the engine seeds it.
class Random {
public:
    // A uniform integer r with 0 <= r < n; 0 when n <= 0.
    int Range(int n);
    // A uniform float in [0, 1).
    float Value();

private:
    friend class Engine;
    explicit Random(std::uint64_t seed) { Seed(seed); }
    void Seed(std::uint64_t seed);
    std::uint64_t Next();

    std::uint64_t state_[4] = {};
};

}  // namespace lumora
