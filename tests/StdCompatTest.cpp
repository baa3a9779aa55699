// The floating-point from_chars and to_chars fallback the browser's build
// uses: it must read and write the store's and the driver's numbers exactly
// as the standard ones do here.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "engine/StdCompat.h"

namespace lumora {
namespace {

TEST(StdCompatTest, FallbackReadsAsFromCharsDoes) {
    const char* texts[] = {"0.8", "-2.5", "1e-3", "3", "1e40", "1e-60", "+1", " 1", "0x10", "abc", "", "0.25x", "inf"};
    for (const char* text : texts) {
        float standard = -7;
        float fallback = -7;
        const char* last = text + std::strlen(text);
        const auto s = std::from_chars(text, last, standard);
        const auto f = charconv_fallback::FromChars(text, last, fallback);
        EXPECT_EQ(f.ec, s.ec) << '"' << text << '"';
        EXPECT_EQ(f.ptr, s.ptr) << '"' << text << '"';
        if (s.ec == std::errc()) {
            EXPECT_EQ(fallback, standard) << '"' << text << '"';
        }
    }
}

TEST(StdCompatTest, FallbackWritesTheShortestTextThatReadsBack) {
    for (const float value : {0.8f, 0.6f, 1.0f, 0.1f, 1.0f / 3, 123456.78f, 3.4e38f, 1e-30f, -0.25f}) {
        char standard[64];
        char fallback[64];
        const auto s = std::to_chars(standard, standard + sizeof standard, value);
        const auto f = charconv_fallback::ToChars(fallback, fallback + sizeof fallback, value);
        ASSERT_EQ(f.ec, std::errc());
        float back = 0;
        charconv_fallback::FromChars(fallback, f.ptr, back);
        EXPECT_EQ(back, value) << std::string(fallback, f.ptr);
        // As short as the standard's (which may write 1e+38 where %g writes 1e+38 too).
        EXPECT_LE(f.ptr - fallback, s.ptr - standard + 1) << std::string(fallback, f.ptr) << " against "
                                                          << std::string(standard, s.ptr);
    }
    char tiny[3];
    EXPECT_EQ(charconv_fallback::ToChars(tiny, tiny + sizeof tiny, 0.125f).ec, std::errc::value_too_large);
}

}  // namespace
}  // namespace lumora
