#pragma once

#include "common/Image.h"
#include "pictures/Sdf.h"

namespace lumora::assets {

// Draws a silhouette as a light, softly raised tile figure: near-white so
// the game's colour multiply gives it its hue, a bevel lit from the upper
// left, a soft darker rim and a glossy band along the top. The edge is
// anti-aliased by 4x4 supersampling of the silhouette.
class FigureRenderer {
public:
    using Distance = float (*)(Point);

    // A square picture `size` pixels wide showing the plane from -1 to 1.
    explicit FigureRenderer(int size) : size_(size) {}

    Image Render(Distance distance) const;

private:
    // The shape's distance in pixels at a pixel-space position.
    float PixelDistance(Distance distance, float px, float py) const;
    float Coverage(Distance distance, float px, float py, float centreDistance) const;
    float Shade(Distance distance, float px, float py, float depth) const;

    int size_;
};

}  // namespace lumora::assets
