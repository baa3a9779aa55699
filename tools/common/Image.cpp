/*
 * Composites, tints and scales pictures in premultiplied floats, then turns them into
 * straight-alpha bytes. Straight colours are multiplied by their alpha as they enter through Set,
 * BlendOver or AddLight, and ToRgba8 divides it out again at the end. Code that copies or sums
 * stored pixels, such as DrawOver and Resized, must therefore not premultiply again.
 */
#include "common/Image.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <utility>
#include <vector>

namespace lumora::assets {

namespace {
std::uint8_t ToByte(float channel) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

Color Premultiplied(const Color& c) { return {c.r * c.a, c.g * c.a, c.b * c.a, c.a}; }

void AddWeighted(Color& sum, const Color& c, float weight) {
    sum.r += c.r * weight;
    sum.g += c.g * weight;
    sum.b += c.b * weight;
    sum.a += c.a * weight;
}

// For each of `to` cells along one axis of `from` cells: the source cells it
// covers and how much of each, the weights summing to 1.
std::vector<std::vector<std::pair<int, float>>> AreaWeights(int from, int to) {
    // With 3 cells shrunk to 2, the step is 1.5: the first new cell takes all of source 0 (1 / 1.5
    // = 0.667) and half of source 1 (0.333). When enlarging, a new cell that lies inside one
    // source cell takes it with weight 1.
    std::vector<std::vector<std::pair<int, float>>> weights(static_cast<std::size_t>(to));
    const double step = static_cast<double>(from) / to;
    for (int i = 0; i < to; ++i) {
        const double begin = i * step;
        const double end = begin + step;
        for (int s = static_cast<int>(begin); s < from && s < end; ++s) {
            const double covered = std::min<double>(end, s + 1) - std::max<double>(begin, s);
            if (covered > 0) weights[static_cast<std::size_t>(i)].emplace_back(s, static_cast<float>(covered / step));
        }
    }
    return weights;
}
}  // namespace

// Starts fully transparent, so the first layer composited onto the picture arrives unchanged.
Image::Image(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height, Color{0, 0, 0, 0}) {
    assert(width > 0 && height > 0 && "Image: a picture needs a positive width and height");
}

void Image::Set(int x, int y, const Color& color) { pixels_[Index(x, y)] = Premultiplied(color); }

// Half-opaque white over opaque black: top is 0.5 in every channel and keep is 0.5, which leaves a
// 0.5 grey with alpha 1.
void Image::BlendOver(int x, int y, const Color& color) {
    const Color top = Premultiplied(color);
    Color& pixel = pixels_[Index(x, y)];
    const float keep = 1.0f - top.a;
    pixel = {top.r + pixel.r * keep, top.g + pixel.g * keep, top.b + pixel.b * keep, top.a + pixel.a * keep};
}

// Colours add up while alpha only rises to the strongest light, so a stored channel may exceed its
// alpha. Two whites of alpha 0.5 leave colour 1 and alpha 0.5; ToRgba8 divides that to 2 and
// clamps it to 255.
void Image::AddLight(int x, int y, const Color& color) {
    Color& pixel = pixels_[Index(x, y)];
    pixel.r = std::min(1.0f, pixel.r + color.r * color.a);
    pixel.g = std::min(1.0f, pixel.g + color.g * color.a);
    pixel.b = std::min(1.0f, pixel.b + color.b * color.a);
    pixel.a = std::max(pixel.a, std::min(1.0f, color.a));
}

// The loop bounds clip the layer to this picture, so a negative corner or an overhanging layer is
// allowed, and one wholly outside draws nothing.
void Image::DrawOver(const Image& layer, int left, int top) {
    for (int y = std::max(0, top); y < std::min(height_, top + layer.height()); ++y) {
        for (int x = std::max(0, left); x < std::min(width_, left + layer.width()); ++x) {
            const Color& src = layer.At(x - left, y - top);
            Color& pixel = pixels_[Index(x, y)];
            const float keep = 1.0f - src.a;
            pixel = {src.r + pixel.r * keep, src.g + pixel.g * keep, src.b + pixel.b * keep, src.a + pixel.a * keep};
        }
    }
}

// The tint's own alpha is ignored, so coverage stays as it was.
void Image::Tint(const Color& tint) {
    for (Color& pixel : pixels_) pixel = {pixel.r * tint.r, pixel.g * tint.g, pixel.b * tint.b, pixel.a};
}

Image Image::Resized(int width, int height) const {
    // Area averaging splits by axis: the first pass changes the width at the old height, the
    // second the height, so each pixel sums one row and one column of sources instead of a whole
    // rectangle.
    const auto across = AreaWeights(width_, width);
    const auto down = AreaWeights(height_, height);
    Image rows(width, height_);
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width; ++x) {
            Color sum{0, 0, 0, 0};
            for (const auto& [source, weight] : across[static_cast<std::size_t>(x)]) AddWeighted(sum, At(source, y), weight);
            // Stored directly, because Set would multiply the already premultiplied sum by its
            // alpha a second time.
            rows.pixels_[rows.Index(x, y)] = sum;
        }
    }
    Image result(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            Color sum{0, 0, 0, 0};
            for (const auto& [source, weight] : down[static_cast<std::size_t>(y)]) AddWeighted(sum, rows.At(x, source), weight);
            result.pixels_[result.Index(x, y)] = sum;
        }
    }
    return result;
}

std::vector<std::uint8_t> Image::ToRgba8() const {
    std::vector<std::uint8_t> bytes;
    bytes.reserve(pixels_.size() * 4);
    for (const Color& pixel : pixels_) {
        // A fully transparent pixel keeps white colour so filtering a scaled
        // sprite never pulls dark fringes in from its empty surroundings.
        const bool empty = pixel.a <= 0.0f;
        const float unpremultiply = empty ? 0.0f : 1.0f / pixel.a;
        bytes.push_back(empty ? 255 : ToByte(pixel.r * unpremultiply));
        bytes.push_back(empty ? 255 : ToByte(pixel.g * unpremultiply));
        bytes.push_back(empty ? 255 : ToByte(pixel.b * unpremultiply));
        bytes.push_back(ToByte(pixel.a));
    }
    return bytes;
}

}  // namespace lumora::assets
