#include "platform/sdl/SdlPainter.h"

#include <algorithm>
#include <cmath>

namespace lumora {

namespace {
Uint8 Channel(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }
}  // namespace

SDL_Color SdlPainter::ToColor(Rgba c) { return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)}; }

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

void SdlPainter::Fill(SDL_Texture* texture, const ScreenRect& rect, Rgba color) const {
    Copy(texture, nullptr, ToTarget(rect), color);
}

void SdlPainter::Picture(SDL_Texture* texture, const ScreenRect& rect, Rgba color) const {
    int w = 0;
    int h = 0;
    if (!texture || SDL_QueryTexture(texture, nullptr, nullptr, &w, &h) != 0 || w <= 0 || h <= 0) return;
    const float fit = std::min(rect.width / static_cast<float>(w), rect.height / static_cast<float>(h));
    const float width = static_cast<float>(w) * fit;
    const float height = static_cast<float>(h) * fit;
    Fill(texture, {rect.x + (rect.width - width) / 2, rect.y + (rect.height - height) / 2, width, height}, color);
}

void SdlPainter::NineSlice(SDL_Texture* texture, int border, const ScreenRect& rect, float corner,
                           Rgba color) const {
    int w = 0;
    int h = 0;
    if (!texture || SDL_QueryTexture(texture, nullptr, nullptr, &w, &h) != 0) return;
    border = std::clamp(border, 1, std::min(w, h) / 2);
    const SDL_FRect target = ToTarget(rect);
    const float c = std::min({corner * scale_, target.w / 2, target.h / 2});
    const int sx[4] = {0, border, w - border, w};
    const int sy[4] = {0, border, h - border, h};
    const float dx[4] = {target.x, target.x + c, target.x + target.w - c, target.x + target.w};
    const float dy[4] = {target.y, target.y + c, target.y + target.h - c, target.y + target.h};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            const SDL_Rect source{sx[col], sy[row], sx[col + 1] - sx[col], sy[row + 1] - sy[row]};
            const SDL_FRect piece{dx[col], dy[row], dx[col + 1] - dx[col], dy[row + 1] - dy[row]};
            Copy(texture, &source, piece, color);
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
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_RenderFillRectF(renderer_, &target);
}

}  // namespace lumora
