/*
 * Spreads one 64-bit seed over four state words, then steps them for each raw draw that Range and
 * Value map to their results.
 */
#include "engine/Random.h"

namespace lumora {

namespace {
std::uint64_t RotateLeft(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

std::uint64_t SplitMix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}
}  // namespace

void Random::Seed(std::uint64_t seed) {
    // SplitMix advances its argument, so the four words differ and cannot all be zero, a state
    // Next would never leave.
    for (auto& word : state_) word = SplitMix(seed);
}

std::uint64_t Random::Next() {
    const std::uint64_t result = RotateLeft(state_[1] * 5, 7) * 9;
    const std::uint64_t t = state_[1] << 17;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = RotateLeft(state_[3], 45);
    return result;
}

int Random::Range(int n) {
    if (n <= 0) return 0;
    // Rejection keeps every value equally likely.
    const auto bound = static_cast<std::uint64_t>(n);
    // The limit is a multiple of n: for n = 10, UINT64_MAX % 10 is 5, so the top 6 of the 2^64
    // values are drawn again.
    const std::uint64_t limit = UINT64_MAX - UINT64_MAX % bound;
    std::uint64_t draw = Next();
    while (draw >= limit) draw = Next();
    return static_cast<int>(draw % bound);
}

// Keeps the top 24 bits, which a float holds exactly, so the largest result is 1 - 2^-24 and
// rounding cannot reach 1.
float Random::Value() { return static_cast<float>(Next() >> 40) / static_cast<float>(1ULL << 24); }

}  // namespace lumora
