#include "platform/sdl/SdlGlow.h"

#include <algorithm>
#include <cmath>

namespace lumora {

namespace {

// A cross of one pixel, then a diagonal cross of two: 25 samples spread
// over a 7x7 patch of the small target, smooth once linearly upscaled.
constexpr SDL_Point kNear[5] = {{0, 0}, {1, 0}, {-1, 0}, {0, 1}, {0, -1}};
constexpr SDL_Point kFar[5] = {{0, 0}, {2, 2}, {-2, 2}, {2, -2}, {-2, -2}};
// Each pass carries the light on a little stronger than it came, so that a
// glow of weight 1 is clearly seen around a bright figure.
constexpr float kPassGain = 1.35f;

void ClearOpaqueBlack(SDL_Renderer* renderer) {
    // An additive copy keeps the target's alpha: it must start opaque.
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
}

void Modulate(SDL_Texture* texture, SDL_BlendMode blend, Uint8 strength) {
    SDL_SetTextureBlendMode(texture, blend);
    SDL_SetTextureColorMod(texture, strength, strength, strength);
    SDL_SetTextureAlphaMod(texture, 255);
}

}  // namespace

SdlHandle<SDL_Texture> SdlGlow::Target(int width, int height) const {
    SdlHandle<SDL_Texture> texture(
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height));
    if (texture) SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
}

bool SdlGlow::Prepare(int width, int height) {
    if (width == width_ && height == height_ && bright_ && blurred_) return true;
    width_ = width;
    height_ = height;
    bright_ = Target(width, height);
    blurred_ = Target(width, height);
    return bright_ && blurred_;
}

void SdlGlow::Blur(SDL_Texture* from, SDL_Texture* into, const SDL_Point (&taps)[5]) {
    SDL_SetRenderTarget(renderer_, into);
    ClearOpaqueBlack(renderer_);
    const float share = kPassGain / static_cast<float>(std::size(taps));
    const auto strength = static_cast<Uint8>(std::min(255.0f, std::round(255 * share)));
    Modulate(from, SDL_BLENDMODE_ADD, strength);
    for (const SDL_Point& tap : taps) {
        const SDL_Rect at{tap.x, tap.y, width_, height_};
        SDL_RenderCopy(renderer_, from, nullptr, &at);
    }
}

void SdlGlow::Apply(const Letterbox& letterbox, float weight,
                    const std::function<void(const SdlPainter&)>& drawBright) {
    const ScreenRect& area = letterbox.area();
    const int width = std::max(static_cast<int>(std::ceil(area.width / kDownscale)), 1);
    const int height = std::max(static_cast<int>(std::ceil(area.height / kDownscale)), 1);
    if (weight <= 0 || !Prepare(width, height)) return;
    SDL_Texture* output = SDL_GetRenderTarget(renderer_);

    SDL_SetRenderTarget(renderer_, bright_.get());
    ClearOpaqueBlack(renderer_);
    drawBright(SdlPainter(renderer_, letterbox.scale() / kDownscale, {0, 0}, letterbox.scale()));
    Blur(bright_.get(), blurred_.get(), kNear);
    Blur(blurred_.get(), bright_.get(), kFar);

    SDL_SetRenderTarget(renderer_, output);
    Modulate(bright_.get(), SDL_BLENDMODE_ADD, static_cast<Uint8>(std::lround(std::clamp(weight, 0.0f, 1.0f) * 255)));
    const SDL_FRect target{area.x, area.y, area.width, area.height};
    SDL_RenderCopyF(renderer_, bright_.get(), nullptr, &target);
}

}  // namespace lumora
