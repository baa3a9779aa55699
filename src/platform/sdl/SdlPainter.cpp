/*
 * Draws pictures, stretched frames, text and plain rectangles given in reference coordinates onto
 * a target with its own scale and offset. ToTarget does that conversion, and textured drawing ends
 * in Copy, which tints the texture and skips whatever would be invisible. Colour modulation, draw
 * colour and clip are state on the shared textures and renderer, so each drawing call sets the
 * colours it needs.
 */
#include "platform/sdl/SdlPainter.h"

#include <algorithm>
#include <cmath>

namespace lumora {

namespace {
// Clamped first, because a value above 1 would wrap around in eight bits. 0.5 rounds to 128.
Uint8 Channel(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }
}  // namespace

SDL_Color SdlPainter::ToColor(Rgba c) { return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)}; }

// The offset is in target pixels and is not scaled: with offset 10 and scale 2, x = 5 lands on 20.
SDL_FRect SdlPainter::ToTarget(const ScreenRect& r) const {
    return {offset_.x + r.x * scale_, offset_.y + r.y * scale_, r.width * scale_, r.height * scale_};
}

void SdlPainter::Copy(SDL_Texture* texture, const SDL_Rect* source, const SDL_FRect& target, Rgba color) const {
    if (!texture || color.a <= 0 || target.w <= 0 || target.h <= 0) return;
    const SDL_Color c = ToColor(color);
    SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(texture, c.a);
    SDL_RenderCopyF(renderer_, texture, source, &target);
}

void SdlPainter::Fill(const SdlPicture& picture, const ScreenRect& rect, Rgba color) const {
    Copy(picture.texture, &picture.source, ToTarget(rect), color);
}

void SdlPainter::Picture(const SdlPicture& picture, const ScreenRect& rect, Rgba color) const {
    const int w = picture.source.w;
    const int h = picture.source.h;
    if (!picture || w <= 0 || h <= 0) return;
    // The smaller ratio keeps the whole picture inside without distortion. A 200x100 picture in a
    // 100x100 rectangle gets 0.5, so it is drawn 100x50 and starts 25 down.
    const float fit = std::min(rect.width / static_cast<float>(w), rect.height / static_cast<float>(h));
    const float width = static_cast<float>(w) * fit;
    const float height = static_cast<float>(h) * fit;
    Fill(picture, {rect.x + (rect.width - width) / 2, rect.y + (rect.height - height) / 2, width, height}, color);
}

void SdlPainter::NineSlice(const SdlPicture& picture, int border, const ScreenRect& rect, float corner,
                           Rgba color) const {
    const SDL_Rect& s = picture.source;
    // Below two pixels the upper limit of the clamp that follows would be 0, under its lower limit
    // of 1.
    if (!picture || s.w < 2 || s.h < 2) return;
    // Opposite borders must not overlap in the source: a border of 4 on a 5x9 picture becomes 2.
    border = std::clamp(border, 1, std::min(s.w, s.h) / 2);
    const SDL_FRect target = ToTarget(rect);
    // Corners are capped at half the target, so a small frame shrinks them. When they meet, the
    // middle pieces have no width or height and Copy drops them.
    const float c = std::min({corner * scale_, target.w / 2, target.h / 2});
    // The pieces meet on whole pixels, so no seam opens between them.
    const int sx[4] = {s.x, s.x + border, s.x + s.w - border, s.x + s.w};
    const int sy[4] = {s.y, s.y + border, s.y + s.h - border, s.y + s.h};
    const float dx[4] = {std::round(target.x), std::round(target.x + c), std::round(target.x + target.w - c),
                         std::round(target.x + target.w)};
    const float dy[4] = {std::round(target.y), std::round(target.y + c), std::round(target.y + target.h - c),
                         std::round(target.y + target.h)};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            const SDL_Rect source{sx[col], sy[row], sx[col + 1] - sx[col], sy[row + 1] - sy[row]};
            const SDL_FRect piece{dx[col], dy[row], dx[col + 1] - dx[col], dy[row + 1] - dy[row]};
            Copy(picture.texture, &source, piece, color);
        }
    }
}

void SdlPainter::Text(SDL_Texture* texture, int width, int height, const ScreenRect& rect, TextAlign align,
                      Rgba color) const {
    if (!texture) return;
    const SDL_FRect box = ToTarget(rect);
    // The block was rasterised for the full-scale target; a smaller target
    // (the glow's) shrinks it by the same ratio.
    const float shrink = scale_ / std::max(textScale_, 1e-6f);
    const float w = static_cast<float>(width) * shrink;
    const float h = static_cast<float>(height) * shrink;
    // The text is not fitted to the box: when wider, it spills evenly past both sides if centred,
    // otherwise past the side opposite its alignment.
    float x = box.x + (box.w - w) / 2;
    if (align == TextAlign::Left) x = box.x;
    if (align == TextAlign::Right) x = box.x + box.w - w;
    const float y = box.y + (box.h - h) / 2;
    // Whole pixels at full scale keep the glyphs as sharp as they were drawn.
    const bool crisp = shrink == 1.0f;
    const SDL_FRect target{crisp ? std::round(x) : x, crisp ? std::round(y) : y, w, h};
    Copy(texture, nullptr, target, color);
}

void SdlPainter::SolidRect(const ScreenRect& rect, Rgba color) const {
    const SDL_Color c = ToColor(color);
    const SDL_FRect target = ToTarget(rect);
    // Without blending, the colour's alpha would not let what lies beneath show through.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_RenderFillRectF(renderer_, &target);
}

}  // namespace lumora

namespace lumora {

void SdlPainter::Clip(const ScreenRect& rect) const {
    const SDL_FRect target = ToTarget(rect);
    // Edges round outwards so partly covered pixels stay drawable: x = 10.4 with width 5.2 spans
    // 10 to 16. The size comes from the rounded edges, since rounding 5.2 up alone would also give
    // 6 but could miss the far edge elsewhere. The clip stays on the renderer after this returns.
    const int left = static_cast<int>(std::floor(target.x));
    const int top = static_cast<int>(std::floor(target.y));
    const SDL_Rect clip{left, top, static_cast<int>(std::ceil(target.x + target.w)) - left,
                        static_cast<int>(std::ceil(target.y + target.h)) - top};
    SDL_RenderSetClipRect(renderer_, &clip);
}

}  // namespace lumora
