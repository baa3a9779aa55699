#include "backends/sdl/SdlPainter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace lumora {

namespace {

// Rounded half away from zero, as lround rounds, without its call: a
// float of at most 255 plus a half is exact as a double, and the cut
// toward zero of a positive number is its floor. Four channels a call, a
// few hundred calls a frame.
Uint8 Channel(float v) {
    if (!(v > 0)) return 0;  // NaN too, as lround's answer for it cast to a byte
    const float scaled = std::min(v, 1.0f) * 255;
    return static_cast<Uint8>(static_cast<int>(static_cast<double>(scaled) + 0.5));
}

// SDL_IntersectRect's answer, empty as all zeros, without a call into the
// library: the measuring pass cuts every call of a frame to its clip.
SDL_Rect Intersection(const SDL_Rect& a, const SDL_Rect& b) {
    const int left = std::max(a.x, b.x);
    const int top = std::max(a.y, b.y);
    const int right = std::min(a.x + a.w, b.x + b.w);
    const int bottom = std::min(a.y + a.h, b.y + b.h);
    if (a.w <= 0 || a.h <= 0 || b.w <= 0 || b.h <= 0 || right <= left || bottom <= top) return {0, 0, 0, 0};
    return {left, top, right - left, bottom - top};
}

// std::floor and std::ceil to a whole number, by the cut toward zero and a
// step: the same answers for every coordinate on a screen, without a call to libm.
int Floor(float v) {
    const int cut = static_cast<int>(v);
    return static_cast<float>(cut) > v ? cut - 1 : cut;
}
int Ceil(float v) {
    const int cut = static_cast<int>(v);
    return static_cast<float>(cut) < v ? cut + 1 : cut;
}

// One call as the record keeps it: its words side by side, with no padding
// whose bytes could differ between two frames.
struct RecordedCopy {
    SDL_Texture* texture;
    std::uint64_t serial;
    SDL_Rect source;
    SDL_FRect target;
    SDL_Rect clip;
    SDL_Color color;
    std::uint32_t unused = 0;
};
static_assert(sizeof(RecordedCopy) == 72, "a copy's record has no padding");

}  // namespace

SDL_Color SdlPainter::ToColor(Rgba c) { return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)}; }

void SdlPainter::DrawPart(const SDL_Rect& part, bool ownTarget) {
    part_ = part;
    origin_ = ownTarget ? SDL_Point{part.x, part.y} : SDL_Point{0, 0};
    wholePixels_ = ownTarget;
    clip_ = part;
}

SDL_FRect SdlPainter::ToTarget(const ScreenRect& r) const {
    return {offset_.x + r.x * scale_, offset_.y + r.y * scale_, r.width * scale_, r.height * scale_};
}

SDL_FRect SdlPainter::Placed(const SDL_FRect& t) const {
    // The software renderer cuts a position to whole pixels toward zero;
    // cut before the move into the part's own target, it lands on the same
    // pixel as in a whole frame.
    const float x = wholePixels_ ? std::trunc(t.x) : t.x;
    const float y = wholePixels_ ? std::trunc(t.y) : t.y;
    return {x - static_cast<float>(origin_.x), y - static_cast<float>(origin_.y), t.w, t.h};
}

SDL_Rect SdlPainter::Touched(const SDL_FRect& t) const {
    // A pixel of margin: filtering may reach one pixel past the rectangle.
    const int left = Floor(t.x) - 1;
    const int top = Floor(t.y) - 1;
    const SDL_Rect covered{left, top, Ceil(t.x + t.w) + 1 - left, Ceil(t.y + t.h) + 1 - top};
    return Intersection(covered, clip_);
}

void SdlPainter::Copy(SDL_Texture* texture, const SDL_Rect* source, const SDL_FRect& target, Rgba color,
                      std::uint64_t serial, Stretch stretch) const {
    if (!texture || color.a <= 0 || target.w <= 0 || target.h <= 0) return;
    const SDL_Color c = ToColor(color);
    const SDL_Rect touched = Touched(target);
    if (record_) {
        record_->Add(RecordedCopy{texture, serial, source ? *source : SDL_Rect{0, 0, 0, 0}, target, clip_, c});
        record_->Cover(touched);
        return;
    }
    if (touched.w <= 0 || touched.h <= 0) return;
    const SDL_FRect placed = Placed(target);
    if (exactClips_) {
        // What the software renderer makes of the rectangle: cut toward zero.
        const SDL_Rect pixels{static_cast<int>(placed.x) + origin_.x, static_cast<int>(placed.y) + origin_.y,
                              static_cast<int>(placed.w), static_cast<int>(placed.h)};
        int width = 0;
        int height = 0;
        SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
        const bool stretched = source ? (source->w != pixels.w || source->h != pixels.h)
                                      : (width != pixels.w || height != pixels.h);
        SDL_Rect inside{0, 0, 0, 0};
        SDL_IntersectRect(&pixels, &clip_, &inside);
        const bool cut = !SDL_RectEquals(&inside, &pixels);
        if (stretched && CopyWhole(texture, source, placed, c, serial, cut, stretch)) return;
    }
    SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(texture, c.a);
    SDL_RenderCopyF(renderer_, texture, source, &placed);
}

bool SdlPainter::CopyWhole(SDL_Texture* texture, const SDL_Rect* source, const SDL_FRect& placed, SDL_Color c,
                           std::uint64_t serial, bool cut, Stretch stretch) const {
    const SDL_Rect target{static_cast<int>(placed.x), static_cast<int>(placed.y), static_cast<int>(placed.w),
                          static_cast<int>(placed.h)};
    if (target.w <= 0 || target.h <= 0) return true;
    const SdlStretchCache::Key key{texture, serial, source ? *source : SDL_Rect{0, 0, 0, 0}, {target.w, target.h}};
    SdlStretchCache::Kept* kept = stretches_ ? stretches_->Find(key) : nullptr;
    if (!kept) {
        const bool keep = stretch == Stretch::Kept && stretches_ && stretches_->Wanted(key);
        SdlHandle<SDL_Texture> scratch;
        // Neither cut nor worth keeping: SDL stretches it the same way itself.
        if ((!cut && !keep) || !StretchInto(texture, source, key.size, scratch)) return false;
        if (keep) kept = stretches_->Keep(key, scratch, ShapeOf(scratch.get(), key.size));
        if (!kept) {
            CopyIn(scratch.get(), texture, target, c);
            return true;
        }
    }
    CopyKept(*kept, texture, target, c);
    return true;
}

void SdlPainter::CopyIn(SDL_Texture* stretched, SDL_Texture* texture, const SDL_Rect& target, SDL_Color c) const {
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    SDL_GetTextureBlendMode(texture, &blend);
    SDL_SetTextureBlendMode(stretched, blend);
    SDL_SetTextureColorMod(stretched, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(stretched, c.a);
    SDL_RenderCopy(renderer_, stretched, nullptr, &target);
}

void SdlPainter::CopyKept(SdlStretchCache::Kept& kept, SDL_Texture* texture, const SDL_Rect& target,
                          SDL_Color c) const {
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    SDL_GetTextureBlendMode(texture, &blend);
    // Other blends change the target even where the picture has no alpha.
    if (blend != SDL_BLENDMODE_BLEND) return CopyIn(kept.stretched.get(), texture, target, c);
    SDL_Texture* stretched = kept.stretched.get();
    SDL_SetTextureBlendMode(stretched, SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(stretched, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(stretched, c.a);
    // A part's clip cuts most pieces of its neighbours' tiles away whole; SDL
    // would take each through its queue and blitter only to find it empty.
    const SDL_Rect clip = InTarget(clip_);
    const auto copy = [&](SDL_Texture* from, const SDL_Rect& piece) {
        const SDL_Rect to{target.x + piece.x, target.y + piece.y, piece.w, piece.h};
        if (Intersection(to, clip).w > 0) SDL_RenderCopy(renderer_, from, &piece, &to);
    };
    for (const SDL_Rect& piece : kept.shape.blended) copy(stretched, piece);
    // Faded, no pixel keeps its full alpha: every piece is blended.
    SDL_Texture* opaque = c.a == 255 ? Tinted(kept, c) : nullptr;
    for (const SDL_Rect& piece : kept.shape.opaque) copy(opaque ? opaque : stretched, piece);
}

SDL_Texture* SdlPainter::Tinted(SdlStretchCache::Kept& kept, SDL_Color c) const {
    if (kept.tinted && kept.tint.r == c.r && kept.tint.g == c.g && kept.tint.b == c.b) return kept.tinted.get();
    int width = 0;
    int height = 0;
    SDL_Texture* stretched = kept.stretched.get();
    SDL_QueryTexture(stretched, nullptr, nullptr, &width, &height);
    SDL_Texture* output = SDL_GetRenderTarget(renderer_);
    kept.tinted.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height));
    if (!kept.tinted || SDL_SetRenderTarget(renderer_, kept.tinted.get()) != 0) {
        kept.tinted.reset();
        return nullptr;
    }
    // SDL's tint, unblended: where the alpha is full, the very colour its blend gives.
    SDL_SetTextureBlendMode(stretched, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(stretched, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(stretched, 255);
    SDL_RenderCopy(renderer_, stretched, nullptr, nullptr);
    SDL_SetTextureBlendMode(stretched, SDL_BLENDMODE_BLEND);
    SDL_SetTextureAlphaMod(stretched, c.a);
    SDL_SetTextureBlendMode(kept.tinted.get(), SDL_BLENDMODE_NONE);
    kept.tint = c;
    SDL_SetRenderTarget(renderer_, output);
    RestoreClip();
    return kept.tinted.get();
}

StretchShape SdlPainter::ShapeOf(SDL_Texture* stretched, SDL_Point size) const {
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y));
    SDL_Texture* output = SDL_GetRenderTarget(renderer_);
    const bool read = SDL_SetRenderTarget(renderer_, stretched) == 0 &&
                      SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), size.x * 4) == 0;
    SDL_SetRenderTarget(renderer_, output);
    RestoreClip();
    // Unread, the whole picture is blended, as SDL would.
    if (!read) return {{}, {{0, 0, size.x, size.y}}};
    return StretchShape::Of(pixels.data(), size.x, size.y, size.x * 4);
}

bool SdlPainter::StretchInto(SDL_Texture* texture, const SDL_Rect* source, SDL_Point size,
                         SdlHandle<SDL_Texture>& scratch) const {
    SDL_Texture* output = SDL_GetRenderTarget(renderer_);
    scratch.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, size.x, size.y));
    if (!scratch || SDL_SetRenderTarget(renderer_, scratch.get()) != 0) return false;
    // Stretched as it is, untinted and unblended; tinted and blended when copied in.
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    SDL_GetTextureBlendMode(texture, &blend);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    const SDL_Rect whole{0, 0, size.x, size.y};
    SDL_RenderCopy(renderer_, texture, source, &whole);
    SDL_SetTextureBlendMode(texture, blend);
    SDL_SetRenderTarget(renderer_, output);
    RestoreClip();
    return true;
}

void SdlPainter::RestoreClip() const {
    // A change of target drops the clip.
    const SDL_Rect clip = InTarget(clip_);
    SDL_RenderSetClipRect(renderer_, &clip);
}

void SdlPainter::Fill(const SdlPicture& picture, const ScreenRect& rect, Rgba color, Stretch stretch) const {
    Copy(picture.texture, &picture.source, ToTarget(rect), color, 0, stretch);
}

void SdlPainter::Picture(const SdlPicture& picture, const ScreenRect& rect, Rgba color) const {
    const int w = picture.source.w;
    const int h = picture.source.h;
    if (!picture || w <= 0 || h <= 0) return;
    const float fit = std::min(rect.width / static_cast<float>(w), rect.height / static_cast<float>(h));
    const float width = static_cast<float>(w) * fit;
    const float height = static_cast<float>(h) * fit;
    Fill(picture, {rect.x + (rect.width - width) / 2, rect.y + (rect.height - height) / 2, width, height}, color);
}

void SdlPainter::NineSlice(const SdlPicture& picture, int border, const ScreenRect& rect, float corner,
                           Rgba color) const {
    const SDL_Rect& s = picture.source;
    if (!picture || s.w < 2 || s.h < 2) return;
    border = std::clamp(border, 1, std::min(s.w, s.h) / 2);
    const SDL_FRect target = ToTarget(rect);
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

void SdlPainter::Text(const SdlText::Block& block, const ScreenRect& rect, TextAlign align, Rgba color) const {
    if (!block.texture) return;
    const SDL_FRect box = ToTarget(rect);
    // The block was rasterised for the full-scale target; a smaller target
    // (the glow's) shrinks it by the same ratio.
    const float shrink = scale_ / std::max(textScale_, 1e-6f);
    const float w = static_cast<float>(block.width) * shrink;
    const float h = static_cast<float>(block.height) * shrink;
    float x = box.x + (box.w - w) / 2;
    if (align == TextAlign::Left) x = box.x;
    if (align == TextAlign::Right) x = box.x + box.w - w;
    const float y = box.y + (box.h - h) / 2;
    // Whole pixels at full scale keep the glyphs as sharp as they were drawn.
    const bool crisp = shrink == 1.0f;
    const float left = crisp ? std::round(x) : x;
    const float top = crisp ? std::round(y) : y;
    const SDL_Rect& ink = block.ink;
    const SDL_FRect target{left + static_cast<float>(ink.x) * shrink, top + static_cast<float>(ink.y) * shrink,
                           static_cast<float>(ink.w) * shrink, static_cast<float>(ink.h) * shrink};
    Copy(block.texture, nullptr, target, color, block.serial);
}

void SdlPainter::SolidRect(const ScreenRect& rect, Rgba color) const {
    const SDL_Color c = ToColor(color);
    const SDL_FRect target = ToTarget(rect);
    const SDL_Rect touched = Touched(target);
    if (record_) {
        record_->Add(target);
        record_->Add(c);
        record_->Add(clip_);
        record_->Cover(touched);
        return;
    }
    if (touched.w <= 0 || touched.h <= 0) return;
    const SDL_FRect placed = Placed(target);
    // Opaque, blending gives the colour itself: a plain fill costs far less.
    SDL_SetRenderDrawBlendMode(renderer_, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_RenderFillRectF(renderer_, &placed);
}

void SdlPainter::Clip(const ScreenRect& rect) const {
    const SDL_FRect target = ToTarget(rect);
    const int left = Floor(target.x);
    const int top = Floor(target.y);
    ClipPixels({left, top, Ceil(target.x + target.w) - left, Ceil(target.y + target.h) - top});
}

void SdlPainter::Flood(SDL_Color color) const {
    if (record_) return;
    // An explicit fill, not a clear: a clear ignores the clip on some renderers.
    ClipPixels(part_);
    const SDL_Rect placed = InTarget(part_);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
    SDL_RenderFillRect(renderer_, &placed);
}

void SdlPainter::ClipPixels(const SDL_Rect& pixels) const {
    clip_ = Intersection(pixels, part_);
    if (!record_) RestoreClip();
}

}  // namespace lumora
