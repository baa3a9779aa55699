#pragma once

#include <cstdint>
#include <vector>

#include "common/Color.h"

namespace lumora::assets {

// An RGBA picture of floats, kept premultiplied so that layers composite
// with one multiply-add and soft edges never fringe.
class Image {
public:
    Image(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }

    // The premultiplied pixel.
    const Color& At(int x, int y) const { return pixels_[Index(x, y)]; }
    // Sets a pixel from a straight-alpha colour.
    void Set(int x, int y, const Color& color);
    // Composites a straight-alpha colour over the pixel.
    void BlendOver(int x, int y, const Color& color);
    // Adds light (a straight-alpha colour weighted by its alpha), as glows do.
    void AddLight(int x, int y, const Color& color);
    // Composites another picture over this one with its top-left corner at (left, top).
    void DrawOver(const Image& layer, int left, int top);
    // Multiplies every pixel by a tint, as the game's sprite colour does.
    void Tint(const Color& tint);

    // The picture scaled to `width` x `height`, each new pixel the average of
    // the area it covers (premultiplied, so soft edges keep their colour).
    Image Resized(int width, int height) const;

    // Straight-alpha bytes, row by row, four per pixel.
    std::vector<std::uint8_t> ToRgba8() const;

private:
    std::size_t Index(int x, int y) const { return static_cast<std::size_t>(y) * width_ + x; }

    int width_;
    int height_;
    std::vector<Color> pixels_;
};

}  // namespace lumora::assets
