#pragma once

#include <string>

namespace lumora::assets {

// A colour of four floats in 0..1 with straight (not premultiplied) alpha,
// in the sRGB space the game draws in.
struct Color {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 1;

    static Color Gray(float value, float alpha = 1) { return {value, value, value, alpha}; }
    // Hue in degrees, saturation and value in 0..1.
    static Color FromHsv(float hue, float saturation, float value);
    // "#rrggbb" or "#rrggbbaa".
    static Color FromHex(const std::string& hex);

    // "#rrggbb", alpha left out.
    std::string ToHex() const;
    // The colour with its channels multiplied by another's (a tint).
    Color Times(const Color& tint) const { return {r * tint.r, g * tint.g, b * tint.b, a * tint.a}; }
};

// The hue, saturation and value of a colour; hue in degrees.
struct Hsv {
    float hue = 0;
    float saturation = 0;
    float value = 0;

    static Hsv Of(const Color& color);
};

Color Mix(const Color& from, const Color& to, float t);

}  // namespace lumora::assets
