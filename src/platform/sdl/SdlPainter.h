#pragma once

#include "platform/Types.h"
#include "platform/sdl/SdlHandle.h"
#include "platform/sdl/SdlPicture.h"
#include "platform/widgets/TextLabel.h"
#include "platform/widgets/UiRect.h"

namespace lumora {

// Draws shapes given in reference pixels into the current render target:
// the whole window's game area at full scale, or the glow's small targets.
// Pictures are tinted by colour and alpha and never stretched out of shape.
class SdlPainter {
public:
    // `textScale` is the scale the text blocks were rasterised for.
    SdlPainter(SDL_Renderer* renderer, float scale, Vec2 offset, float textScale)
        : renderer_(renderer), scale_(scale), offset_(offset), textScale_(textScale) {}

    float scale() const { return scale_; }
    float textScale() const { return textScale_; }
    SDL_FRect ToTarget(const ScreenRect& rect) const;

    // The picture fitted into the rectangle, centred, keeping its proportions.
    void Picture(const SdlPicture& picture, const ScreenRect& rect, Rgba color) const;
    // The picture filling the rectangle exactly (for square cells and dots).
    void Fill(const SdlPicture& picture, const ScreenRect& rect, Rgba color) const;
    // A panel picture stretched by its middle only: the corners keep their
    // size (`corner` reference pixels at most) whatever the rectangle's shape.
    void NineSlice(const SdlPicture& picture, int border, const ScreenRect& rect, float corner, Rgba color) const;
    // A text block placed in the rectangle: aligned as asked, vertically centred.
    void Text(SDL_Texture* texture, int width, int height, const ScreenRect& rect, TextAlign align, Rgba color) const;
    void SolidRect(const ScreenRect& rect, Rgba color) const;
    // Nothing is drawn outside `rect` until the next clip.
    void Clip(const ScreenRect& rect) const;

    static SDL_Color ToColor(Rgba color);

private:
    void Copy(SDL_Texture* texture, const SDL_Rect* source, const SDL_FRect& target, Rgba color) const;

    SDL_Renderer* renderer_;
    float scale_;
    Vec2 offset_;
    float textScale_;
};

}  // namespace lumora
