/*
 * Reads a time from text through one shared reader, which checks an inclusive range and words the
 * error.
 */
#include "app/options/GameTimes.h"

#include <cmath>

#include "engine/text/ParseNumber.h"
#include "engine/text/QuotedText.h"

namespace lumora {

namespace {
std::optional<double> ReadSeconds(std::string_view text, double min, double max, const char* what,
                                  std::string& error) {
    const auto seconds = ParseNumber<double>(text);
    // Infinity and NaN are refused; the bounds themselves pass.
    if (seconds && std::isfinite(*seconds) && *seconds >= min && *seconds <= max) return seconds;
    error = Excerpt(text) + " is not " + what;
    return std::nullopt;
}
}  // namespace

std::optional<double> ReadFrameTime(std::string_view text, std::string& error) {
    // The wording repeats kMinFrameTime and kMaxFrameTime by hand and must change with them.
    return ReadSeconds(text, kMinFrameTime, kMaxFrameTime, "a frame time from 0.0001 to 1 second", error);
}

std::optional<double> ReadGameTime(std::string_view text, std::string& error) {
    return ReadSeconds(text, 0, kMaxGameTime, "a number of seconds from 0 to 86400 (one day)", error);
}

}  // namespace lumora
