#pragma once

#include <climits>

#include "engine/Types.h"
#include "backends/sdl/SdlDrawRecord.h"
#include "backends/sdl/SdlHandle.h"
#include "backends/sdl/SdlPicture.h"
#include "backends/sdl/SdlStretchCache.h"
#include "backends/sdl/SdlText.h"
#include "engine/widgets/TextLabel.h"
#include "engine/widgets/UiRect.h"

namespace lumora {

// Draws shapes given in reference pixels into the current render target:
// the whole window's game area at full scale, or the glow's small targets.
// Pictures are tinted by colour and alpha and never stretched out of shape.
//
// A painter can also measure instead of drawing (Measure: every call goes
// into a record), or draw one part of the output only (DrawPart): then it
// skips what lies wholly outside the part and cuts every clip to it.
class SdlPainter {
public:
    // `textScale` is the scale the text blocks were rasterised for.
    SdlPainter(SDL_Renderer* renderer, float scale, Vec2 offset, float textScale)
        : renderer_(renderer), scale_(scale), offset_(offset), textScale_(textScale) {}

    // Calls are recorded into `record`, nothing is drawn.
    void Measure(SdlDrawRecord& record) { record_ = &record; }
    // The record being made, while measuring; else null.
    const SdlDrawRecord* record() const { return record_; }
    // Whether calls that touch only `pixels` (output pixels, as a record
    // covers them) draw nothing here, outside the part drawn.
    bool Misses(const SDL_Rect& pixels) const { return !SDL_HasIntersection(&pixels, &part_); }
    // While measuring: the calls from here on belong to the drawable `key`.
    void Begin(const void* key) const {
        if (record_) record_->Begin(key);
    }
    // Only the output pixels of `part` are drawn. With `ownTarget` the
    // current target is the part alone, its top left at the part's;
    // positions are then cut to whole pixels first, as the software renderer
    // cuts them, so the part comes out exactly as in a whole frame.
    void DrawPart(const SDL_Rect& part, bool ownTarget);
    // On SDL's software renderer a stretched picture cut by a clip is
    // sampled afresh from where the clip cuts it, so the same picture cut
    // by two different clips differs in its last pixels. With exact clips a
    // stretched picture that a clip cuts is stretched whole into a scratch
    // target first, then copied in under the clip: the same pixels under
    // any clip, as SDL itself does at a target's edges. With `stretches`
    // every stretched picture asked for again is stretched once and kept:
    // SDL stretches into a scratch surface before blending anyway, so the
    // kept one blends into the very same pixels.
    void ExactClips(bool on, SdlStretchCache* stretches = nullptr) {
        exactClips_ = on;
        stretches_ = stretches;
    }

    float scale() const { return scale_; }
    float textScale() const { return textScale_; }
    SDL_FRect ToTarget(const ScreenRect& rect) const;

    // The picture fitted into the rectangle, centred, keeping its proportions.
    void Picture(const SdlPicture& picture, const ScreenRect& rect, Rgba color) const;
    // Whether a picture's stretch is worth keeping for later frames (see
    // ExactClips): not a spark's, whose size changes from frame to frame.
    enum class Stretch { Kept, Passing };
    // The picture filling the rectangle exactly (for square cells and dots).
    void Fill(const SdlPicture& picture, const ScreenRect& rect, Rgba color, Stretch stretch = Stretch::Kept) const;
    // A panel picture stretched by its middle only: the corners keep their
    // size (`corner` reference pixels at most) whatever the rectangle's shape.
    void NineSlice(const SdlPicture& picture, int border, const ScreenRect& rect, float corner, Rgba color) const;
    // A text block placed in the rectangle: aligned as asked, vertically centred.
    void Text(const SdlText::Block& block, const ScreenRect& rect, TextAlign align, Rgba color) const;
    void SolidRect(const ScreenRect& rect, Rgba color) const;
    // Nothing is drawn outside `rect` until the next clip.
    void Clip(const ScreenRect& rect) const;
    // The same, in output pixels.
    void ClipPixels(const SDL_Rect& pixels) const;
    // Every pixel of the part (see DrawPart) set to `color`, unblended.
    void Flood(SDL_Color color) const;

    static SDL_Color ToColor(Rgba color);

private:
    void Copy(SDL_Texture* texture, const SDL_Rect* source, const SDL_FRect& target, Rgba color,
              std::uint64_t serial = 0, Stretch stretch = Stretch::Kept) const;
    // Where a target lands in the current render target, and the pixels it
    // may touch there, cut to the clip.
    SDL_FRect Placed(const SDL_FRect& target) const;
    SDL_Rect Touched(const SDL_FRect& target) const;
    // A stretched copy through a scratch target of its whole size, kept
    // for later frames if worth it: false when it is neither `cut` by the
    // clip nor kept, so SDL may stretch it straight into the target.
    bool CopyWhole(SDL_Texture* texture, const SDL_Rect* source, const SDL_FRect& placed, SDL_Color color,
                   std::uint64_t serial, bool cut, Stretch stretch) const;
    // The picture stretched to `size`, untinted and unblended, into `scratch`.
    bool StretchInto(SDL_Texture* texture, const SDL_Rect* source, SDL_Point size, SdlHandle<SDL_Texture>& scratch) const;
    // A stretched picture copied in as `texture` would be: tinted, blended, under the clip.
    void CopyIn(SDL_Texture* stretched, SDL_Texture* texture, const SDL_Rect& target, SDL_Color color) const;
    // The same pixels from a kept stretch, piece by piece: its opaque pieces
    // copied from its tinted copy, only the rest blended (see StretchShape).
    void CopyKept(SdlStretchCache::Kept& kept, SDL_Texture* texture, const SDL_Rect& target, SDL_Color color) const;
    // The kept stretch's copy tinted by `color`, made if need be; null if it cannot be.
    SDL_Texture* Tinted(SdlStretchCache::Kept& kept, SDL_Color color) const;
    // Where a stretch, a target texture, needs blending.
    StretchShape ShapeOf(SDL_Texture* stretched, SDL_Point size) const;
    // The clip again on the current target, which a change of target drops.
    void RestoreClip() const;
    // Output pixels where they lie on the current target (a part's own starts at the part).
    SDL_Rect InTarget(const SDL_Rect& pixels) const {
        return {pixels.x - origin_.x, pixels.y - origin_.y, pixels.w, pixels.h};
    }

    SDL_Renderer* renderer_;
    float scale_;
    Vec2 offset_;
    float textScale_;
    SdlDrawRecord* record_ = nullptr;
    SdlStretchCache* stretches_ = nullptr;
    SDL_Rect part_{INT_MIN / 4, INT_MIN / 4, INT_MAX / 2, INT_MAX / 2};
    SDL_Point origin_{0, 0};
    bool wholePixels_ = false;
    bool exactClips_ = false;
    mutable SDL_Rect clip_{INT_MIN / 4, INT_MIN / 4, INT_MAX / 2, INT_MAX / 2};  // in output pixels
};

}  // namespace lumora
