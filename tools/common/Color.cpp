/*
 * Converts colours to and from hex text and to and from hue, saturation and value, and mixes two
 * of them channel by channel. Channels are clamped and rounded only when ToHex turns them into
 * bytes, so the arithmetic before that may leave 0..1.
 */
#include "common/Color.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace lumora::assets {

namespace {
int ToByte(float channel) { return static_cast<int>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f)); }

float HexByte(const std::string& hex, std::size_t at) {
    return static_cast<float>(std::stoi(hex.substr(at, 2), nullptr, 16)) / 255.0f;
}
}  // namespace

Color Color::FromHsv(float hue, float saturation, float value) {
    // fmod keeps the sign of its first argument, so adding 360 and wrapping again brings negative
    // hues into range: -30 becomes 330, and h = 5.5 falls in the last sixth of the wheel.
    const float h = std::fmod(std::fmod(hue, 360.0f) + 360.0f, 360.0f) / 60.0f;
    const float chroma = value * saturation;
    const float x = chroma * (1.0f - std::fabs(std::fmod(h, 2.0f) - 1.0f));
    const float m = value - chroma;
    float r = 0, g = 0, b = 0;
    switch (static_cast<int>(h)) {
        case 0: r = chroma, g = x; break;
        case 1: r = x, g = chroma; break;
        case 2: g = chroma, b = x; break;
        case 3: g = x, b = chroma; break;
        case 4: r = x, b = chroma; break;
        default: r = chroma, b = x; break;
    }
    return {r + m, g + m, b + m, 1};
}

Color Color::FromHex(const std::string& hex) {
    if ((hex.size() != 7 && hex.size() != 9) || hex[0] != '#')
        throw std::invalid_argument("not a #rrggbb colour: " + hex);
    return {HexByte(hex, 1), HexByte(hex, 3), HexByte(hex, 5), hex.size() == 9 ? HexByte(hex, 7) : 1.0f};
}

std::string Color::ToHex() const {
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", ToByte(r), ToByte(g), ToByte(b));
    return text;
}

Hsv Hsv::Of(const Color& color) {
    const float high = std::max({color.r, color.g, color.b});
    const float low = std::min({color.r, color.g, color.b});
    const float chroma = high - low;
    float hue = 0;
    // A grey has no chroma to divide by and keeps hue 0. When red is highest and blue exceeds
    // green, the quotient is negative, hence the 6 added and wrapped: (1, 0, 0.5) gives 5.5, or
    // 330 degrees.
    if (chroma > 0) {
        if (high == color.r)
            hue = std::fmod((color.g - color.b) / chroma + 6.0f, 6.0f);
        else if (high == color.g)
            hue = (color.b - color.r) / chroma + 2.0f;
        else
            hue = (color.r - color.g) / chroma + 4.0f;
    }
    return {hue * 60.0f, high > 0 ? chroma / high : 0.0f, high};
}

Color Mix(const Color& from, const Color& to, float t) {
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
}

}  // namespace lumora::assets
