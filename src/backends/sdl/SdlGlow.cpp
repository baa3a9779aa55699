#include "backends/sdl/SdlGlow.h"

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

void SdlGlow::Release() {
    bright_.reset();
    blurred_.reset();
    bloomPixels_ = {};
    width_ = 0;
    height_ = 0;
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

bool SdlGlow::Make(const Letterbox& letterbox, float weight,
                   const std::function<void(const SdlPainter&)>& drawBright) {
    const ScreenRect& area = letterbox.area();
    const int width = std::max(static_cast<int>(std::ceil(area.width / kDownscale)), 1);
    const int height = std::max(static_cast<int>(std::ceil(area.height / kDownscale)), 1);
    if (weight <= 0) {
        Release();
        return false;
    }
    if (!Prepare(width, height)) return false;
    letterbox_ = letterbox;
    strength_ = static_cast<Uint8>(std::lround(std::clamp(weight, 0.0f, 1.0f) * 255));
    SDL_Texture* output = SDL_GetRenderTarget(renderer_);

    SDL_SetRenderTarget(renderer_, bright_.get());
    ClearOpaqueBlack(renderer_);
    drawBright(SdlPainter(renderer_, letterbox.scale() / kDownscale, {0, 0}, letterbox.scale()));
    Blur(bright_.get(), blurred_.get(), kNear);
    Blur(blurred_.get(), bright_.get(), kFar);
    if (software_) {
        bloomPixels_.resize(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_));
        SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, bloomPixels_.data(), width_ * 4);
    }
    SDL_SetRenderTarget(renderer_, output);
    return true;
}

void SdlGlow::Add(const SDL_Rect& part, SDL_Point origin) {
    if (software_) return AddEnlarged(part, origin);
    const ScreenRect& area = letterbox_.area();
    Modulate(bright_.get(), SDL_BLENDMODE_ADD, strength_);
    const SDL_Rect clip{part.x - origin.x, part.y - origin.y, part.w, part.h};
    SDL_RenderSetClipRect(renderer_, &clip);
    const SDL_FRect target{area.x - static_cast<float>(origin.x), area.y - static_cast<float>(origin.y), area.width,
                           area.height};
    SDL_RenderCopyF(renderer_, bright_.get(), nullptr, &target);
}

void SdlGlow::AddEnlarged(const SDL_Rect& part, SDL_Point origin) {
    const ScreenRect& area = letterbox_.area();
    const SDL_Rect areaPixels{static_cast<int>(area.x), static_cast<int>(area.y), static_cast<int>(area.width),
                              static_cast<int>(area.height)};
    SDL_Rect lit{0, 0, 0, 0};
    if (!SDL_IntersectRect(&part, &areaPixels, &lit) || bloomPixels_.empty()) return;
    SdlHandle<SDL_Texture> light(
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, lit.w, lit.h));
    void* pixels = nullptr;
    int pitch = 0;
    if (!light || SDL_LockTexture(light.get(), nullptr, &pixels, &pitch) != 0) return;
    // Each output pixel's centre, mapped into the small bloom, between its
    // four nearest small pixels (clamped at the edges).
    const float stepX = static_cast<float>(width_) / area.width;
    const float stepY = static_cast<float>(height_) / area.height;
    const auto channel = [](Uint32 p, int shift) { return static_cast<float>((p >> shift) & 0xFF); };
    for (int y = 0; y < lit.h; ++y) {
        const float v = std::clamp((static_cast<float>(lit.y + y) + 0.5f - area.y) * stepY - 0.5f, 0.0f,
                                   static_cast<float>(height_ - 1));
        const int y0 = static_cast<int>(v);
        const int y1 = std::min(y0 + 1, height_ - 1);
        const float fy = v - static_cast<float>(y0);
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(pixels) + y * pitch);
        for (int x = 0; x < lit.w; ++x) {
            const float u = std::clamp((static_cast<float>(lit.x + x) + 0.5f - area.x) * stepX - 0.5f, 0.0f,
                                       static_cast<float>(width_ - 1));
            const int x0 = static_cast<int>(u);
            const int x1 = std::min(x0 + 1, width_ - 1);
            const float fx = u - static_cast<float>(x0);
            const Uint32 a = bloomPixels_[static_cast<std::size_t>(y0 * width_ + x0)];
            const Uint32 b = bloomPixels_[static_cast<std::size_t>(y0 * width_ + x1)];
            const Uint32 c = bloomPixels_[static_cast<std::size_t>(y1 * width_ + x0)];
            const Uint32 d = bloomPixels_[static_cast<std::size_t>(y1 * width_ + x1)];
            Uint32 out = 0xFF000000u;
            for (int shift = 0; shift <= 16; shift += 8) {
                const float top = channel(a, shift) + (channel(b, shift) - channel(a, shift)) * fx;
                const float bottom = channel(c, shift) + (channel(d, shift) - channel(c, shift)) * fx;
                const float value = (top + (bottom - top) * fy) * static_cast<float>(strength_) / 255;
                out |= static_cast<Uint32>(std::lround(std::min(value, 255.0f))) << shift;
            }
            row[x] = out;
        }
    }
    SDL_UnlockTexture(light.get());
    Modulate(light.get(), SDL_BLENDMODE_ADD, 255);
    SDL_RenderSetClipRect(renderer_, nullptr);
    const SDL_Rect target{lit.x - origin.x, lit.y - origin.y, lit.w, lit.h};
    SDL_RenderCopy(renderer_, light.get(), nullptr, &target);
}

}  // namespace lumora
