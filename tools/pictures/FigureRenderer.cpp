#include "pictures/FigureRenderer.h"

#include <algorithm>
#include <cmath>

namespace lumora::assets {

namespace {
constexpr int kSamplesPerAxis = 4;
// Lengths relative to the picture's width, so every size looks the same.
constexpr float kBevelWidth = 0.085f;
constexpr float kRimWidth = 0.035f;
constexpr float kGlossInset = 0.035f;
constexpr float kGlossDrop = 0.16f;

struct Vector3 {
    float x, y, z;
    Vector3 Normalised() const {
        const float length = std::sqrt(x * x + y * y + z * z);
        return {x / length, y / length, z / length};
    }
};

const Vector3 kLight = Vector3{-0.45f, 0.70f, 0.85f}.Normalised();

float SmoothStep(float edge0, float edge1, float x) {
    const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}
}  // namespace

float FigureRenderer::PixelDistance(Distance distance, float px, float py) const {
    const float half = static_cast<float>(size_) / 2;
    return distance({px / half - 1, 1 - py / half}) * half;
}

float FigureRenderer::Coverage(Distance distance, float px, float py, float centreDistance) const {
    // Far from the outline the pixel is wholly in or out; only edge pixels
    // pay for the supersampling.
    if (centreDistance < -1.5f) return 1;
    if (centreDistance > 1.5f) return 0;
    float covered = 0;
    constexpr float kStep = 1.0f / kSamplesPerAxis;
    for (int sy = 0; sy < kSamplesPerAxis; ++sy) {
        for (int sx = 0; sx < kSamplesPerAxis; ++sx) {
            const float d = PixelDistance(distance, px - 0.5f + (static_cast<float>(sx) + 0.5f) * kStep,
                                          py - 0.5f + (static_cast<float>(sy) + 0.5f) * kStep);
            // Each sample is itself a tiny ramp, which removes the last steps.
            covered += std::clamp(0.5f - d / kStep, 0.0f, 1.0f);
        }
    }
    return covered / (kSamplesPerAxis * kSamplesPerAxis);
}

float FigureRenderer::Shade(Distance distance, float px, float py, float depth) const {
    const float size = static_cast<float>(size_);
    // The outline's outward direction, from the distance's slope (y up).
    const float nx = PixelDistance(distance, px + 0.5f, py) - PixelDistance(distance, px - 0.5f, py);
    const float ny = PixelDistance(distance, px, py - 0.5f) - PixelDistance(distance, px, py + 0.5f);
    const float nLength = std::max(1e-4f, std::hypot(nx, ny));

    // A pillow profile: steep at the outline, flat in the middle.
    const float t = std::clamp(depth / (kBevelWidth * size), 0.0f, 1.0f);
    const float slope = 1.7f * (1 - t) * (1 - t);
    const Vector3 normal = Vector3{nx / nLength * slope, ny / nLength * slope, 1}.Normalised();
    const float lit = (normal.x * kLight.x + normal.y * kLight.y + normal.z * kLight.z) / kLight.z;

    const float height = 1 - py / size;  // 1 at the top, 0 at the bottom
    const float body = 0.85f + 0.11f * height;
    float shade = body * (0.55f + 0.45f * std::clamp(lit, 0.0f, 1.35f));
    shade *= 0.82f + 0.18f * SmoothStep(0, kRimWidth * size, depth);

    // Gloss: inside the figure but outside a copy of it moved down, which
    // leaves a band following the top of the outline.
    const float dropped = PixelDistance(distance, px, py - kGlossDrop * size);
    // It is brightest against the outline and fades towards the middle.
    const float band = SmoothStep(kGlossInset * size, kGlossInset * size + 4, depth) * SmoothStep(0, 5, dropped) *
                       (0.55f + 0.45f * SmoothStep(0, kGlossDrop * size, dropped));
    shade += (1 - shade) * 0.9f * band;
    return std::clamp(shade, 0.0f, 1.0f);
}

Image FigureRenderer::Render(Distance distance) const {
    Image image(size_, size_);
    for (int y = 0; y < size_; ++y) {
        for (int x = 0; x < size_; ++x) {
            const float px = static_cast<float>(x) + 0.5f;
            const float py = static_cast<float>(y) + 0.5f;
            const float d = PixelDistance(distance, px, py);
            const float coverage = Coverage(distance, px, py, d);
            if (coverage <= 0) continue;
            image.Set(x, y, Color::Gray(Shade(distance, px, py, std::max(0.0f, -d)), coverage));
        }
    }
    return image;
}

}  // namespace lumora::assets
