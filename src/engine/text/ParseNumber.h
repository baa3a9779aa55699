#pragma once

#include <optional>
#include <string_view>

#include "engine/StdCompat.h"

namespace lumora {

// The number that the whole of `text` spells: no blank, no sign of plus, no
// text after it and no overflow. The one number reader of every option,
// command, data file and store, so that all of them accept the same texts.
// A float may read as inf or nan; a caller that needs a finite value checks.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    Number value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = FromChars(text.data(), end, value);
    if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
    return value;
}

}  // namespace lumora
