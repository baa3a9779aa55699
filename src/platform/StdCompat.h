#pragma once

// The few pieces of the C++20 library that not every toolchain we build
// with has yet: the browser's (libc++ 13) keeps coroutines under
// std::experimental and reads and writes no floating-point numbers with
// from_chars and to_chars. Everywhere else these are the standard ones.

#include <charconv>
#include <version>

#if __has_include(<coroutine>)
#include <coroutine>
namespace lumora::coro {
using std::coroutine_handle;
using std::suspend_always;
}  // namespace lumora::coro
#else
#include <experimental/coroutine>
namespace lumora::coro {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
}  // namespace lumora::coro
#endif

#if !defined(__cpp_lib_to_chars)
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>
#include <type_traits>
#endif

namespace lumora {

#if defined(__cpp_lib_to_chars)

template <class Number>
std::from_chars_result FromChars(const char* first, const char* last, Number& value) {
    return std::from_chars(first, last, value);
}

template <class Number>
std::to_chars_result ToChars(char* first, char* last, Number value) {
    return std::to_chars(first, last, value);
}

#else

// std::from_chars' contract on strtod: no leading space, sign or "0x" that
// from_chars would refuse, the text need not end in a NUL.
template <class Number>
std::from_chars_result FromChars(const char* first, const char* last, Number& value) {
    if constexpr (std::is_integral_v<Number>) {
        return std::from_chars(first, last, value);
    } else {
        const std::string text(first, last);
        const bool refused = text.empty() || text[0] == '+' || std::isspace(static_cast<unsigned char>(text[0])) ||
                             text.find_first_of("xX") != std::string::npos;
        if (refused) return {first, std::errc::invalid_argument};
        char* end = nullptr;
        errno = 0;
        const double parsed = std::strtod(text.c_str(), &end);
        const auto used = end - text.c_str();
        if (used == 0) return {first, std::errc::invalid_argument};
        const bool tooLarge = std::isfinite(parsed) && std::abs(parsed) > double{std::numeric_limits<Number>::max()};
        if (errno == ERANGE || tooLarge) return {first + used, std::errc::result_out_of_range};
        value = static_cast<Number>(parsed);
        return {first + used, std::errc()};
    }
}

// The shortest %g text that reads back as exactly the same number.
template <class Number>
std::to_chars_result ToChars(char* first, char* last, Number value) {
    if constexpr (std::is_integral_v<Number>) {
        return std::to_chars(first, last, value);
    } else {
        constexpr int kMaxDigits = std::numeric_limits<Number>::max_digits10;
        const auto room = static_cast<std::size_t>(last - first);
        for (int digits = 1; digits <= kMaxDigits; ++digits) {
            const int written = std::snprintf(first, room, "%.*g", digits, static_cast<double>(value));
            if (written < 0 || static_cast<std::size_t>(written) >= room) return {last, std::errc::value_too_large};
            if (digits == kMaxDigits || static_cast<Number>(std::strtod(first, nullptr)) == value) {
                return {first + written, std::errc()};
            }
        }
        return {last, std::errc::value_too_large};
    }
}

#endif

}  // namespace lumora
