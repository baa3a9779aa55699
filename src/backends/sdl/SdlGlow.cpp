#include "backends/sdl/SdlGlow.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "backends/sdl/GlowPixels.h"
#include "backends/sdl/SdlTarget.h"

namespace lumora {

namespace {

// A cross of one pixel, then a diagonal cross of two: 25 samples spread
// over a 7x7 patch of the small target, smooth once linearly upscaled.
constexpr SDL_Point kNear[5] = {{0, 0}, {1, 0}, {-1, 0}, {0, 1}, {0, -1}};
constexpr SDL_Point kFar[5] = {{0, 0}, {2, 2}, {-2, 2}, {2, -2}, {-2, -2}};
// Each pass carries the light on a little stronger than it came, so that a
// glow of weight 1 is clearly seen around a bright figure.
constexpr float kPassGain = 1.35f;

// How far from the output pixels of a change a picture may lie and still
// touch the small pixels Shining() gives for it: their margin, a small
// pixel's rounding of the picture and of its clip, and one more for safety.
constexpr int kSourceReach = 6 * SdlGlow::kDownscale;

// How far, in small pixels, each pass carries light.
constexpr int kNearReach = 1;
constexpr int kFarReach = 2;

// `r` grown by `by` on every side, past the small target's edges.
SDL_Rect Around(const SDL_Rect& r, int by) { return {r.x - by, r.y - by, r.w + 2 * by, r.h + 2 * by}; }

// The same, cut to the small target.
SDL_Rect Grown(const SDL_Rect& r, int by, int width, int height) {
    const SDL_Rect grown = Around(r, by);
    const SDL_Rect bounds{0, 0, width, height};
    SDL_Rect cut{0, 0, 0, 0};
    SDL_IntersectRect(&grown, &bounds, &cut);
    return cut;
}

void ClearOpaqueBlack(SDL_Renderer* renderer, const SDL_Rect& within) {
    // An additive copy keeps the target's alpha: it must start opaque. A
    // fill, not a clear, which ignores the clip on some renderers.
    SDL_RenderSetClipRect(renderer, &within);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderFillRect(renderer, &within);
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
    // The software renderer blurs in memory: it needs no second target.
    const auto ready = [&] { return bright_ && (software_ || blurred_); };
    if (width == width_ && height == height_ && ready()) return true;
    width_ = width;
    height_ = height;
    bright_ = Target(width, height);
    if (!software_) blurred_ = Target(width, height);
    brightWhole_ = false;
    keepsBright_ = false;
    return ready();
}

void SdlGlow::Release() {
    bright_.reset();
    blurred_.reset();
    bloomPixels_ = {};
    brightPixels_ = {};
    nearPixels_ = {};
    light_.reset();
    lightSize_ = {0, 0};
    width_ = 0;
    height_ = 0;
    unlitPixels_ = {};
    unlitArea_ = {0, 0, 0, 0};
    unlitWhole_ = false;
    brightWhole_ = false;
    keptBright_.reset();
    keepsBright_ = false;
}

void SdlGlow::KeepAreaOf(const Letterbox& letterbox) {
    const ScreenRect& area = letterbox.area();
    const SDL_Rect pixels{static_cast<int>(area.x), static_cast<int>(area.y), static_cast<int>(area.width),
                          static_cast<int>(area.height)};
    if (SDL_RectEquals(&pixels, &unlitArea_)) return;
    unlitArea_ = pixels;
    brightWhole_ = false;
    keepsBright_ = false;
    unlitPixels_.assign(static_cast<std::size_t>(std::max(pixels.w, 0)) * static_cast<std::size_t>(std::max(pixels.h, 0)),
                        0);
    unlitWhole_ = false;
}

Uint8 SdlGlow::PassStrength(const SDL_Point (&taps)[5]) {
    const float share = kPassGain / static_cast<float>(std::size(taps));
    return static_cast<Uint8>(std::min(255.0f, std::round(255 * share)));
}

void SdlGlow::Blur(SDL_Texture* from, SDL_Texture* into, const SDL_Point (&taps)[5], const SDL_Rect& within) {
    SDL_SetRenderTarget(renderer_, into);
    ClearOpaqueBlack(renderer_, within);
    Modulate(from, SDL_BLENDMODE_ADD, PassStrength(taps));
    for (const SDL_Point& tap : taps) {
        const SDL_Rect at{tap.x, tap.y, width_, height_};
        SDL_RenderCopy(renderer_, from, nullptr, &at);
    }
}

bool SdlGlow::Make(const Letterbox& letterbox, float weight, const std::vector<SDL_Rect>& changed,
                   const std::vector<SDL_Rect>& parts, const BrightDrawing& drawBright, const Beneath* beneath) {
    const ScreenRect& area = letterbox.area();
    const int width = std::max(static_cast<int>(std::ceil(area.width / kDownscale)), 1);
    const int height = std::max(static_cast<int>(std::ceil(area.height / kDownscale)), 1);
    if (weight <= 0) {
        Release();
        return false;
    }
    if (!Prepare(width, height)) {
        // Frames drawn without the light keep nothing of the unlit frame.
        Release();
        return false;
    }
    letterbox_ = letterbox;
    if (software_) KeepAreaOf(letterbox);
    strength_ = static_cast<Uint8>(std::lround(std::clamp(weight, 0.0f, 1.0f) * 255));
    strength256_ = (static_cast<std::uint32_t>(strength_) * 256 + 127) / 255;
    SDL_Texture* output = SDL_GetRenderTarget(renderer_);
    const SDL_Rect whole{0, 0, width_, height_};
    if (!software_) {
        // A graphics device enlarges the whole small target itself.
        DrawBright(whole, nullptr, drawBright);
        Blur(bright_.get(), blurred_.get(), kNear, whole);
        Blur(blurred_.get(), bright_.get(), kFar, whole);
    } else {
        // What shines is kept from frame to frame, drawn again only where it may have changed.
        // The layer beneath a change is of one change only.
        if (!brightWhole_ || changed.size() != 1) beneath = nullptr;
        // A layer made for other drawables is never taken for these.
        if (!beneath || !beneath->same) keepsBright_ = false;
        if (!brightWhole_) DrawBright(whole, nullptr, drawBright);
        for (const SDL_Rect& part : brightWhole_ ? changed : std::vector<SDL_Rect>{}) {
            const SDL_Rect region = Shining(part);
            const SDL_Rect near = Near(part);
            if (region.w <= 0 || region.h <= 0) continue;
            if (beneath) {
                DrawBrightOverKept(region, near, *beneath, drawBright);
            } else {
                DrawBright(region, &near, drawBright);
            }
        }
        brightWhole_ = true;
        bloomPixels_.resize(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_));
        for (const SDL_Rect& part : parts) {
            const SDL_Rect region = Sampled(part);
            if (region.w > 0 && region.h > 0) BlurOnCpu(region);
        }
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderTarget(renderer_, output);
    return true;
}

SDL_Rect SdlGlow::Near(const SDL_Rect& changed) { return Around(changed, kSourceReach); }

void SdlGlow::DrawBright(const SDL_Rect& region, const SDL_Rect* near, const BrightDrawing& drawBright) {
    SDL_SetRenderTarget(renderer_, bright_.get());
    ClearOpaqueBlack(renderer_, region);
    Paint(region, false, {near}, drawBright);
}

void SdlGlow::Paint(const SDL_Rect& region, bool ownTarget, const BrightSpan& span, const BrightDrawing& drawBright) {
    SdlPainter painter(renderer_, letterbox_.scale() / kDownscale, {0, 0}, letterbox_.scale());
    // Only the region is drawn, with clips that cut a stretched picture
    // exactly as a pass over the whole target draws it.
    painter.DrawPart(region, ownTarget);
    painter.ExactClips(software_);
    drawBright(painter, span);
}

void SdlGlow::DrawBrightOverKept(const SDL_Rect& region, const SDL_Rect& near, const Beneath& beneath,
                                 const BrightDrawing& drawBright) {
    // Beneath the change's first changed drawable every small pixel is
    // what those beneath drew, again: only the rest is drawn over them.
    if (!beneath.same || !keepsBright_ || !SDL_RectEquals(&keptRegion_, &region)) {
        keepsBright_ = false;
        if (!SizedTarget(renderer_, keptBright_, region.w, region.h)) return DrawBright(region, &near, drawBright);
        SDL_SetRenderTarget(renderer_, keptBright_.get());
        ClearOpaqueBlack(renderer_, {0, 0, region.w, region.h});
        Paint(region, true, {&near, 0, beneath.first}, drawBright);
        keptRegion_ = region;
        keepsBright_ = true;
    }
    SDL_SetRenderTarget(renderer_, bright_.get());
    SDL_RenderSetClipRect(renderer_, nullptr);
    Modulate(keptBright_.get(), SDL_BLENDMODE_NONE, 255);
    SDL_RenderCopy(renderer_, keptBright_.get(), nullptr, &region);
    Paint(region, false, {&near, beneath.first}, drawBright);
}

void SdlGlow::BlurOnCpu(const SDL_Rect& region) {
    // Each pass reads its source a reach further out than it writes. The
    // pixels are in memory already: their sums cost less here than SDL's
    // additive copies of them. The sources reach past the small target's
    // edges, where they hold black, which adds no light.
    const SDL_Rect nearRect = Around(region, kFarReach);
    const SDL_Rect brightRect = Around(nearRect, kNearReach);
    const SDL_Rect blurred = Grown(region, kFarReach, width_, height_);
    const SDL_Rect bright = Grown(blurred, kNearReach, width_, height_);
    brightPixels_.assign(static_cast<std::size_t>(brightRect.w) * static_cast<std::size_t>(brightRect.h), 0);
    nearPixels_.assign(static_cast<std::size_t>(nearRect.w) * static_cast<std::size_t>(nearRect.h), 0);
    const PixelView from{brightPixels_.data(), brightRect, brightRect.w};
    const PixelView near{nearPixels_.data(), nearRect, nearRect.w};
    const PixelView bloom{bloomPixels_.data(), {0, 0, width_, height_}, width_};
    SDL_SetRenderTarget(renderer_, bright_.get());
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_RenderReadPixels(renderer_, &bright, SDL_PIXELFORMAT_ARGB8888, &from.at(bright.x, bright.y), brightRect.w * 4);
    BlurPass(from, near, blurred, kNear, PassStrength(kNear), 256);
    BlurPass(near, bloom, region, kFar, PassStrength(kFar), strength256_);
}

SDL_Rect SdlGlow::Shining(const SDL_Rect& part) const {
    // A picture drawn within the output pixels `part` lands, at a quarter
    // of the size, within these small pixels; one more around for safety.
    const ScreenRect& area = letterbox_.area();
    const auto small = [](float at) { return at / static_cast<float>(kDownscale); };
    const int left = static_cast<int>(std::floor(small(static_cast<float>(part.x) - area.x))) - 1;
    const int top = static_cast<int>(std::floor(small(static_cast<float>(part.y) - area.y))) - 1;
    const int right = static_cast<int>(std::ceil(small(static_cast<float>(part.x + part.w) - area.x))) + 1;
    const int bottom = static_cast<int>(std::ceil(small(static_cast<float>(part.y + part.h) - area.y))) + 1;
    return Grown({left, top, right - left, bottom - top}, 0, width_, height_);
}

float SdlGlow::SmallX(int x) const {
    const ScreenRect& area = letterbox_.area();
    const float step = static_cast<float>(width_) / area.width;
    return std::clamp((static_cast<float>(x) + 0.5f - area.x) * step - 0.5f, 0.0f, static_cast<float>(width_ - 1));
}

float SdlGlow::SmallY(int y) const {
    const ScreenRect& area = letterbox_.area();
    const float step = static_cast<float>(height_) / area.height;
    return std::clamp((static_cast<float>(y) + 0.5f - area.y) * step - 0.5f, 0.0f, static_cast<float>(height_ - 1));
}

SDL_Rect SdlGlow::Sampled(const SDL_Rect& part) const {
    const SDL_Rect lit = Lit(part);
    if (lit.w <= 0 || lit.h <= 0) return {0, 0, 0, 0};
    // The mapping only grows, so the part's ends bound what it reads.
    const int left = static_cast<int>(SmallX(lit.x));
    const int top = static_cast<int>(SmallY(lit.y));
    const int right = std::min(static_cast<int>(SmallX(lit.x + lit.w - 1)) + 1, width_ - 1);
    const int bottom = std::min(static_cast<int>(SmallY(lit.y + lit.h - 1)) + 1, height_ - 1);
    return {left, top, right - left + 1, bottom - top + 1};
}

SDL_Rect SdlGlow::Lit(const SDL_Rect& part) const {
    const ScreenRect& area = letterbox_.area();
    const SDL_Rect areaPixels{static_cast<int>(area.x), static_cast<int>(area.y), static_cast<int>(area.width),
                              static_cast<int>(area.height)};
    SDL_Rect lit{0, 0, 0, 0};
    SDL_IntersectRect(&part, &areaPixels, &lit);
    return lit;
}

void SdlGlow::Add(const SDL_Rect& part, SDL_Point origin) {
    if (software_) {
        KeepUnlit(part, origin);
        return Relight(part, origin);
    }
    const ScreenRect& area = letterbox_.area();
    Modulate(bright_.get(), SDL_BLENDMODE_ADD, strength_);
    const SDL_Rect clip{part.x - origin.x, part.y - origin.y, part.w, part.h};
    SDL_RenderSetClipRect(renderer_, &clip);
    const SDL_FRect target{area.x - static_cast<float>(origin.x), area.y - static_cast<float>(origin.y), area.width,
                           area.height};
    SDL_RenderCopyF(renderer_, bright_.get(), nullptr, &target);
}

SdlGlow::Tap SdlGlow::TapAt(float at, int last) {
    const int near = static_cast<int>(at);
    return {near, std::min(near + 1, last), static_cast<std::uint32_t>(std::lround((at - static_cast<float>(near)) * 256))};
}

void SdlGlow::Across(int smallRow, std::vector<Uint32>& enlarged) {
    const Uint32* line = bloomPixels_.data() + static_cast<std::ptrdiff_t>(smallRow) * width_;
    const std::size_t width = columns_.size();
    nearColumns_.resize(width);
    farColumns_.resize(width);
    enlarged.resize(width);
    for (std::size_t x = 0; x < width; ++x) {
        nearColumns_[x] = line[columns_[x].near];
        farColumns_[x] = line[columns_[x].far];
    }
    MixedRow(nearColumns_.data(), farColumns_.data(), columnWeights_.data(), enlarged.data(), width);
}

SDL_Texture* SdlGlow::LightTarget(int width, int height) {
    if (!light_ || width > lightSize_.x || height > lightSize_.y) {
        lightSize_ = {std::max(width, lightSize_.x), std::max(height, lightSize_.y)};
        light_.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, lightSize_.x,
                                       lightSize_.y));
        if (light_) Modulate(light_.get(), SDL_BLENDMODE_NONE, 255);
    }
    return light_.get();
}

void SdlGlow::KeepUnlit(const SDL_Rect& part, SDL_Point origin) {
    const SDL_Rect lit = Lit(part);
    if (lit.w <= 0 || lit.h <= 0 || unlitPixels_.empty()) return;
    const SDL_Rect from{lit.x - origin.x, lit.y - origin.y, lit.w, lit.h};
    Uint32* into = unlitPixels_.data() + static_cast<std::ptrdiff_t>(lit.y - unlitArea_.y) * unlitArea_.w +
                   (lit.x - unlitArea_.x);
    if (SDL_RenderReadPixels(renderer_, &from, SDL_PIXELFORMAT_ARGB8888, into, unlitArea_.w * 4) != 0) {
        unlitWhole_ = false;
        return;
    }
    if (SDL_RectEquals(&lit, &unlitArea_)) unlitWhole_ = true;
}

void SdlGlow::Relight(const SDL_Rect& part, SDL_Point origin) {
    const SDL_Rect lit = Lit(part);
    if (lit.w <= 0 || lit.h <= 0 || bloomPixels_.empty() || unlitPixels_.empty()) return;
    SDL_Texture* light = LightTarget(lit.w, lit.h);
    const SDL_Rect used{0, 0, lit.w, lit.h};
    void* pixels = nullptr;
    int pitch = 0;
    if (!light || SDL_LockTexture(light, &used, &pixels, &pitch) != 0) return;
    // Each output pixel's centre, mapped into the small bloom, between its
    // four nearest small pixels (clamped at the edges), weighed in 256ths:
    // across within the two small rows, then down between them.
    columns_.resize(static_cast<std::size_t>(lit.w));
    columnWeights_.resize(columns_.size() * 4);
    for (std::size_t x = 0; x < columns_.size(); ++x) {
        columns_[x] = TapAt(SmallX(lit.x + static_cast<int>(x)), width_ - 1);
        std::fill_n(columnWeights_.begin() + static_cast<std::ptrdiff_t>(x * 4), 4,
                    static_cast<std::uint16_t>(columns_[x].weight));
    }
    int upperRow = -1;
    int lowerRow = -1;
    for (int y = 0; y < lit.h; ++y) {
        const Tap v = TapAt(SmallY(lit.y + y), height_ - 1);
        if (v.near != upperRow) {
            if (v.near == lowerRow) {
                std::swap(upper_, lower_);
            } else {
                Across(v.near, upper_);
            }
            upperRow = v.near;
        }
        if (v.far != lowerRow || lowerRow == upperRow) {
            Across(v.far, lower_);
            lowerRow = v.far;
        }
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(pixels) + y * pitch);
        const Uint32* unlit = unlitPixels_.data() +
                              static_cast<std::ptrdiff_t>(lit.y + y - unlitArea_.y) * unlitArea_.w + (lit.x - unlitArea_.x);
        LitRow(upper_.data(), lower_.data(), unlit, row, columns_.size(), v.weight);
    }
    SDL_UnlockTexture(light);
    SDL_RenderSetClipRect(renderer_, nullptr);
    const SDL_Rect target{lit.x - origin.x, lit.y - origin.y, lit.w, lit.h};
    SDL_RenderCopy(renderer_, light, &used, &target);
}

}  // namespace lumora
