#include "platform/sdl/SdlGlow.h"

#include <algorithm>
#include <cmath>

namespace lumora {

namespace {

constexpr int kDownscale = 4;
// Two blur passes, the second wider: a soft halo without many copies.
constexpr int kNearRadius = 1;
constexpr int kFarRadius = 3;
constexpr int kTaps = 9;
// Each pass carries the light on a little stronger than it came, so that a
// glow of weight 1 is clearly visible around a bright figure.
constexpr float kPassGain = 1.3f;

void ClearOpaqueBlack(SDL_Renderer* renderer) {
    // An additive copy keeps the target's alpha: it must start opaque.
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
}

}  // namespace

SdlHandle<SDL_Texture> SdlGlow::Target(int width, int height) const {
    SdlHandle<SDL_Texture> texture(
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height));
    if (texture) SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
}

bool SdlGlow::Prepare(int width, int height) {
    if (width == width_ && height == height_ && scene_ && bright_ && blurred_) return true;
    width_ = width;
    height_ = height;
    scene_ = Target(width, height);
    bright_ = Target(width, height);
    blurred_ = Target(width, height);
    return scene_ && bright_ && blurred_;
}

void SdlGlow::Blur(SDL_Texture* from, SDL_Texture* into, int radius, Uint8 tapStrength) {
    SDL_SetRenderTarget(renderer_, into);
    ClearOpaqueBlack(renderer_);
    SDL_SetTextureBlendMode(from, SDL_BLENDMODE_ADD);
    SDL_SetTextureColorMod(from, tapStrength, tapStrength, tapStrength);
    SDL_SetTextureAlphaMod(from, 255);
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            const SDL_Rect at{dx * radius, dy * radius, width_, height_};
            SDL_RenderCopy(renderer_, from, nullptr, &at);
        }
    }
}

void SdlGlow::Apply(const Letterbox& letterbox, float weight,
                    const std::function<void(const SdlPainter&)>& drawScene) {
    const ScreenRect& area = letterbox.area();
    const int width = std::max(static_cast<int>(std::ceil(area.width / kDownscale)), 1);
    const int height = std::max(static_cast<int>(std::ceil(area.height / kDownscale)), 1);
    if (weight <= 0 || !Prepare(width, height)) return;
    SDL_Texture* output = SDL_GetRenderTarget(renderer_);

    SDL_SetRenderTarget(renderer_, scene_.get());
    ClearOpaqueBlack(renderer_);
    const float smallScale = letterbox.scale() / kDownscale;
    drawScene(SdlPainter(renderer_, smallScale, {0, 0}, letterbox.scale()));

    // Squaring keeps the bright parts and lets the dim ones fall away.
    SDL_SetRenderTarget(renderer_, bright_.get());
    SDL_SetTextureColorMod(scene_.get(), 255, 255, 255);
    SDL_SetTextureAlphaMod(scene_.get(), 255);
    SDL_SetTextureBlendMode(scene_.get(), SDL_BLENDMODE_NONE);
    SDL_RenderCopy(renderer_, scene_.get(), nullptr, nullptr);
    SDL_SetTextureBlendMode(scene_.get(), SDL_BLENDMODE_MOD);
    SDL_RenderCopy(renderer_, scene_.get(), nullptr, nullptr);

    const auto tap = static_cast<Uint8>(std::min(255.0f, std::round(255 * kPassGain / kTaps)));
    Blur(bright_.get(), blurred_.get(), kNearRadius, tap);
    Blur(blurred_.get(), bright_.get(), kFarRadius, tap);

    SDL_SetRenderTarget(renderer_, output);
    const auto strength = static_cast<Uint8>(std::lround(std::clamp(weight, 0.0f, 1.0f) * 255));
    SDL_SetTextureBlendMode(bright_.get(), SDL_BLENDMODE_ADD);
    SDL_SetTextureColorMod(bright_.get(), strength, strength, strength);
    SDL_SetTextureAlphaMod(bright_.get(), 255);
    const SDL_FRect target{area.x, area.y, area.width, area.height};
    SDL_RenderCopyF(renderer_, bright_.get(), nullptr, &target);
}

}  // namespace lumora
