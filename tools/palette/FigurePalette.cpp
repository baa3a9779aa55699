#include "palette/FigurePalette.h"

#include <array>

namespace lumora::assets {

namespace {
struct Hue {
    const char* name;
    float hue;
    float saturation;
    float value;
};

// Saturation and value are set per hue by eye: yellow and green look far
// brighter than blue or violet at the same numbers, so they are held back.
constexpr std::array<Hue, 10> kHues{{
    {"red", 354, 0.72f, 1.00f},
    {"yellow", 47, 0.74f, 1.00f},
    {"green", 134, 0.62f, 0.86f},
    {"blue", 218, 0.68f, 1.00f},
    {"violet", 268, 0.56f, 1.00f},
    {"orange", 25, 0.76f, 1.00f},
    {"teal", 172, 0.72f, 0.84f},
    {"pink", 326, 0.50f, 1.00f},
    {"sky blue", 196, 0.70f, 1.00f},
    {"magenta", 296, 0.58f, 0.92f},
}};

// The medium and dim intensities keep the hue and scale saturation and value.
constexpr float kMediumSaturation = 0.66f;
constexpr float kMediumValue = 0.85f;
constexpr float kDimSaturation = 0.50f;
constexpr float kDimValue = 0.57f;
}  // namespace

std::vector<FigureColor> FigurePalette() {
    std::vector<FigureColor> palette;
    for (const Hue& h : kHues) {
        palette.push_back({h.name, Color::FromHsv(h.hue, h.saturation, h.value),
                           Color::FromHsv(h.hue, h.saturation * kMediumSaturation, h.value * kMediumValue),
                           Color::FromHsv(h.hue, h.saturation * kDimSaturation, h.value * kDimValue)});
    }
    return palette;
}

std::string PaletteText(const std::vector<FigureColor>& palette) {
    std::string text;
    for (const FigureColor& c : palette)
        text += c.saturated.ToHex() + " " + c.medium.ToHex() + " " + c.dim.ToHex() + "\n";
    return text;
}

}  // namespace lumora::assets
