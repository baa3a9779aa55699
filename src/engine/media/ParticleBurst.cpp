#include "engine/media/ParticleBurst.h"

#include <cmath>
#include <cstdint>
#include <numbers>

namespace lumora {

namespace {

// How far the fastest particle gets, and how big a particle starts, in cells.
constexpr float kReach = 1.3f;
constexpr float kStartSize = 0.2f;
constexpr float kEndSize = 0.25f;  // of the start size

// A well-mixed number in 0..1 for a particle of a burst.
float Jitter(int index, int burst, std::uint32_t salt) {
    std::uint32_t h = static_cast<std::uint32_t>(index) * 0x9E3779B9u;
    h ^= static_cast<std::uint32_t>(burst) * 0x85EBCA6Bu ^ salt;
    h ^= h >> 16;
    h *= 0x7FEB352Du;
    h ^= h >> 15;
    h *= 0x846CA68Bu;
    h ^= h >> 16;
    return static_cast<float>(h & 0xFFFFFFu) / static_cast<float>(0xFFFFFFu);
}

}  // namespace

ParticleBurst::Particle ParticleBurst::At(int index, int burst, double age, double duration) {
    if (!IsRunning(age, duration)) return {};
    const float t = static_cast<float>(age / duration);
    const float turn = 2 * std::numbers::pi_v<float> / kCount;
    const float angle = turn * (static_cast<float>(index) + Jitter(index, burst, 1) - 0.5f);
    const float reach = kReach * (0.4f + 0.6f * Jitter(index, burst, 2));
    // Ease out: fast at the burst, slowing as the particle spends itself.
    const float travelled = reach * (1 - (1 - t) * (1 - t));
    const float size = kStartSize * (0.6f + 0.4f * Jitter(index, burst, 3)) * (1 - (1 - kEndSize) * t);
    // Bright for most of the way, fading out at the end.
    return {{std::cos(angle) * travelled, std::sin(angle) * travelled}, size, 1 - t * t};
}

}  // namespace lumora
