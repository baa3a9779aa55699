#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace lumora {

// Every time the programs are given from outside (options, driver commands)
// is a finite number in a range that cannot hang or corrupt the clock: a
// frame time of 0.1 ms to 1 s, a wait of at most one day of game time.
inline constexpr double kMinFrameTime = 1e-4;
inline constexpr double kMaxFrameTime = 1.0;
inline constexpr double kMaxGameTime = 24 * 60 * 60;

// The frame time `text` spells, or nothing and `error` naming the value.
std::optional<double> ReadFrameTime(std::string_view text, std::string& error);
// A span of game time from 0 to one day, or nothing and `error`.
std::optional<double> ReadGameTime(std::string_view text, std::string& error);

}  // namespace lumora
