#pragma once

#include <cstdint>

namespace lumora {

// The difficulty modes. A mode number (1..5, as stored and as button
// arguments) is the value plus one.
enum class GameMode : std::int32_t {
    veryEasy = 0,
    easy = 1,
    normal = 2,
    hard = 3,
    veryHard = 4,
};

constexpr int kModeCount = 5;

constexpr bool IsModeNumber(int number) { return number >= 1 && number <= kModeCount; }
constexpr int ModeNumber(GameMode mode) { return static_cast<int>(mode) + 1; }

}  // namespace lumora
