#pragma once

// The few pieces of the C++20 library that not every toolchain we build
// with has yet: the browser's (libc++ 13) keeps coroutines under
// std::experimental and reads and writes no floating-point numbers with
// from_chars and to_chars. Everywhere else these are the standard ones.

#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>
#include <type_traits>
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

namespace lumora {

// Floating-point from_chars and to_chars on the C library, for a library
// without them; compiled everywhere so that the tests check it.
namespace charconv_fallback {

// std::from_chars' contract on strtod: what from_chars refuses (a leading
// space or '+') is refused, "0x1" reads as 0 as from_chars reads it rather
// than as hexadecimal, and the text need not end in a NUL.
template <class Number>
std::from_chars_result FromChars(const char* first, const char* last, Number& value) {
    std::string text(first, last);
    text = text.substr(0, text.find_first_of("xX"));
    if (text.empty() || text[0] == '+' || std::isspace(static_cast<unsigned char>(text[0]))) {
        return {first, std::errc::invalid_argument};
    }
    char* end = nullptr;
    errno = 0;
    // Read at the type's own precision, so that its overflow and underflow set ERANGE.
    Number parsed{};
    if constexpr (std::is_same_v<Number, float>) parsed = std::strtof(text.c_str(), &end);
    else parsed = static_cast<Number>(std::strtod(text.c_str(), &end));
    const auto used = end - text.c_str();
    if (used == 0) return {first, std::errc::invalid_argument};
    if (errno == ERANGE) return {first + used, std::errc::result_out_of_range};
    value = parsed;
    return {first + used, std::errc()};
}

// The shortest %g text that reads back as exactly the same number.
template <class Number>
std::to_chars_result ToChars(char* first, char* last, Number value) {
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

}  // namespace charconv_fallback

// Whether the library reads and writes floating-point numbers itself.
#if defined(__cpp_lib_to_chars)
constexpr bool kFloatCharconv = true;
#else
constexpr bool kFloatCharconv = false;
#endif

template <class Number>
std::from_chars_result FromChars(const char* first, const char* last, Number& value) {
    if constexpr (std::is_floating_point_v<Number> && !kFloatCharconv) {
        return charconv_fallback::FromChars(first, last, value);
    } else {
        return std::from_chars(first, last, value);
    }
}

template <class Number>
std::to_chars_result ToChars(char* first, char* last, Number value) {
    if constexpr (std::is_floating_point_v<Number> && !kFloatCharconv) {
        return charconv_fallback::ToChars(first, last, value);
    } else {
        return std::to_chars(first, last, value);
    }
}

}  // namespace lumora
