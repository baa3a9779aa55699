/*
 * Draws the pictures of the game's interface. The cell and the panel are computed pixel by pixel
 * from one rounded-box distance, which EdgeCoverage turns into a smooth edge and Rim into a bright
 * border. The glow dot depends only on the distance from its middle, while the heart is a rendered
 * tile figure that gets tinted.
 */
#include "pictures/InterfacePictures.h"

#include <algorithm>
#include <cmath>

#include "palette/FigurePalette.h"
#include "pictures/FigureRenderer.h"
#include "pictures/Figures.h"
#include "pictures/Sdf.h"

namespace lumora::assets {

namespace {
constexpr int kCellSize = 256;
constexpr float kCellMargin = 6;
constexpr float kCellRadius = 44;
constexpr float kCellBodyAlpha = 0.13f;
constexpr float kCellRimAlpha = 0.30f;
constexpr float kRimPixels = 2;

constexpr int kPanelSize = 128;
constexpr float kPanelRadius = 28;
// Slightly below white, which leaves the rim room to be brighter than the body.
constexpr float kPanelBody = 0.925f;

constexpr int kGlowSize = 64;
constexpr int kHeartSize = 128;

float SmoothStep(float edge0, float edge1, float x) {
    const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

// The rounded box's distance is exact, so a one-pixel ramp is already a
// correct anti-aliased edge.
float EdgeCoverage(float distance) { return std::clamp(0.5f - distance, 0.0f, 1.0f); }

// Measured in pixels from the pixel's middle, negative inside. Halfway down the cell picture,
// column 6 lies at 6.5 - 128 = -121.5 against a half width of 122, so its distance is -0.5 and it
// is fully covered; column 5 gets +0.5 and stays empty.
float PlateDistance(int x, int y, int size, float margin, float radius) {
    const float half = static_cast<float>(size) / 2;
    const Point p{static_cast<float>(x) + 0.5f - half, static_cast<float>(y) + 0.5f - half};
    return sdf::RoundedBox(p, {half - margin, half - margin}, radius);
}

// 1 on the outline's inner two pixels, 0 further in.
float Rim(float distance) { return 1 - SmoothStep(kRimPixels - 0.5f, kRimPixels + 0.5f, -distance); }
}  // namespace

Image MakeCell() {
    Image image(kCellSize, kCellSize);
    for (int y = 0; y < kCellSize; ++y) {
        for (int x = 0; x < kCellSize; ++x) {
            const float d = PlateDistance(x, y, kCellSize, kCellMargin, kCellRadius);
            const float coverage = EdgeCoverage(d);
            if (coverage <= 0) continue;
            // A touch more opaque at the top, as if lit from above.
            const float body = kCellBodyAlpha * (1.12f - 0.24f * static_cast<float>(y) / kCellSize);
            // Blending towards the rim's alpha, rather than adding to the body's, makes the rim
            // peak at 0.30 on every row.
            const float alpha = body + (kCellRimAlpha - body) * Rim(d);
            image.Set(x, y, Color::Gray(1, alpha * coverage));
        }
    }
    return image;
}

Image MakePanel() {
    Image image(kPanelSize, kPanelSize);
    for (int y = 0; y < kPanelSize; ++y) {
        for (int x = 0; x < kPanelSize; ++x) {
            const float d = PlateDistance(x, y, kPanelSize, 0, kPanelRadius);
            const float coverage = EdgeCoverage(d);
            if (coverage <= 0) continue;
            // Full down to row 14 and gone by row 28, so the highlight ends within the corners and
            // the side edges below have one even shade to stretch.
            const float topOnly = 1 - SmoothStep(kPanelRadius / 2, kPanelRadius, static_cast<float>(y));
            const float shade = kPanelBody + (1 - kPanelBody) * Rim(d) * topOnly;
            image.Set(x, y, Color::Gray(shade, coverage));
        }
    }
    return image;
}

Image MakeGlowDot() {
    Image image(kGlowSize, kGlowSize);
    const float half = static_cast<float>(kGlowSize) / 2;
    // The Gaussian's height at the rim, about 0.018. It is subtracted below, and dividing by 1 -
    // floor then brings the middle back to 1.
    const float floor = std::exp(-4.0f);
    for (int y = 0; y < kGlowSize; ++y) {
        for (int x = 0; x < kGlowSize; ++x) {
            const float r = std::hypot(static_cast<float>(x) + 0.5f - half, static_cast<float>(y) + 0.5f - half) / half;
            if (r >= 1) continue;
            // A Gaussian lowered to reach zero exactly at the rim, so the dot
            // has no visible square or circle edge when particles overlap.
            const float halo = (std::exp(-4 * r * r) - floor) / (1 - floor);
            // The core needs no such correction: at the rim it is exp(-30), far less than one step
            // of an 8-bit channel.
            const float core = std::exp(-30 * r * r);
            image.Set(x, y, Color::Gray(1, std::min(1.0f, 0.85f * halo + 0.15f * core)));
        }
    }
    return image;
}

Image MakeLivesHeart(const std::vector<FigureColor>& palette) {
    Image heart = FigureRenderer(kHeartSize).Render(FigureNamed("heart").distance);
    // An empty palette still gives a heart, tinted with a default Color.
    heart.Tint(palette.empty() ? Color{} : palette.front().saturated);
    return heart;
}

}  // namespace lumora::assets
