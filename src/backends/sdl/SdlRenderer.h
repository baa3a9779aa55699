#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/Renderer.h"
#include "engine/Letterbox.h"
#include "backends/sdl/SdlDrawRecord.h"
#include "backends/sdl/SdlGlow.h"
#include "backends/sdl/SdlHandle.h"
#include "backends/sdl/SdlPictures.h"
#include "backends/sdl/SdlSceneDrawer.h"
#include "backends/sdl/SdlStretchCache.h"
#include "backends/sdl/SdlText.h"

namespace lumora {

class Log;
class SdlAds;
class SdlNotice;

// Draws the screen into an SDL renderer: the reference screen letterboxed
// into whatever the output's size is, the glow when the screen's glow
// volume is on, then the banner placeholder and the notice.
//
// Only what changed is drawn. Each frame is first measured (what every
// drawable would draw, see SdlDrawRecord); the pixels of the drawables
// whose drawing changed since the last frame, before and after, are drawn
// again over the last frame, which the output keeps, and only they are
// presented. A frame that would look like the last one is neither drawn
// nor presented. The frame is drawn whole when the output's size or the
// glow's weight changes and after Invalidate; while the glow is on, each
// part reaches as far as a change of light spreads (on the software
// renderer only the change itself is drawn anew, the ring around it relit
// from the unlit frame the glow keeps). On SDL's software
// renderer each part is drawn into a target of its own size and copied in,
// so that it comes out exactly as the same pixels of a whole frame, which
// is drawn straight into the output; elsewhere the last frame is kept in a
// target texture and parts are drawn into it under a clip. The software
// renderer also keeps what a frame's one part drew beneath its first change
// (a pulse's board and cells under its tiles): while they stay the same,
// the next frames draw only the change and what lies over it. With the glow
// on the change is drawn so into the unlit frame, and the glow keeps what
// shines beneath it likewise.
class SdlRenderer : public Renderer {
public:
    struct Folders {
        std::filesystem::path pictures;
        std::filesystem::path fonts;
    };

    // `texts` are the banner's, in the interface's language, kept up to date by the game.
    SdlRenderer(SDL_Renderer* renderer, Folders folders, SdlNotice& notice, const SdlAds& ads,
                const PlatformTexts& texts, Log& log);

    void Draw(Scene& scene) override;

    // The next frame is drawn whole, even if nothing changed (a resize, an expose).
    void Invalidate() { valid_ = false; }
    // Off: every frame that changes is drawn whole, and each stretched
    // picture stretched afresh (as a check of the parts and the kept stretches).
    void SetPartialRedraw(bool on) { partial_ = on; }
    // Stretched pictures kept for the next frames (see SdlStretchCache).
    std::size_t stretchesKept() const { return stretches_.kept(); }
    // Output pixels drawn by the last frame presented.
    long pixelsDrawnLast() const { return pixelsDrawnLast_; }
    // While the window cannot be seen (minimised, or the app in the
    // background on a phone, where drawing is not allowed) nothing is drawn.
    // Hidden, the texts go and freed memory returns to the system.
    void SetHidden(bool hidden);
    // The graphics device was lost (it happens on phones): every texture is
    // made again from its source.
    void ReloadTextures();
    // Saves the next frame drawn as a PNG picture; the result is reported
    // by captured() once it is written.
    void CaptureNextFrame(std::filesystem::path file);
    std::optional<bool> captured() const { return captured_; }

    bool presentedLastFrame() const { return presentedLast_; }
    std::uint64_t framesPresented() const { return framesPresented_; }
    const Letterbox& letterbox() const { return letterbox_; }
    // Where the notice shows, across the screen, in reference pixels.
    ScreenRect noticeBand() const;

private:
    SdlPainter FullPainter();
    SDL_Rect AreaPixels() const;
    // The output pixels being drawn, and the output pixel at the current
    // target's top left.
    struct Part {
        SDL_Rect pixels{0, 0, 0, 0};
        SDL_Point origin{0, 0};
    };
    // What a part is drawn with: everything; the scene alone, kept by the
    // glow as the unlit frame and not shown; or the glow's unlit frame
    // relit, then what lies over the light.
    enum class Layers { All, Unlit, Relit };
    // A run of the frame's drawables in the record's order (the background
    // first, then the scene's, the banner and the notice).
    struct Span {
        static constexpr std::size_t kEnd = SIZE_MAX;
        std::size_t from;
        std::size_t to;
    };
    // Everything over the bars (or the `layers` asked for), through
    // `painter`: drawn, or measured; with `bloom`, the glow made for this
    // frame is added to the part. A `span` that ends before kEnd stops
    // within the scene's drawables.
    void DrawScreen(SdlSceneDrawer& drawer, const SdlPainter& painter, ScreenSize screen, bool bloom,
                    float noticeOpacity, const Part& part, Layers layers, Span span = {0, Span::kEnd});
    void DrawPart(SdlSceneDrawer& drawer, const SDL_Rect& part, ScreenSize screen, bool bloom, float noticeOpacity,
                  Layers layers);
    // The software renderer's part drawn over what lies beneath its first
    // change, kept from the frame before when the same (a pulse's cells
    // and board under its tiles); false where no drawable beneath is kept.
    // Drawn unlit, it goes into the glow's unlit frame, as DrawPart's does.
    bool DrawPartOverKept(SdlSceneDrawer& drawer, const SDL_Rect& part, ScreenSize screen, float noticeOpacity,
                          Layers layers);
    // The drawables `span` of the part into the part-sized `target`, over a copy of `under` if given.
    void DrawInto(SDL_Texture* target, SDL_Texture* under, SdlSceneDrawer& drawer, const SDL_Rect& part,
                  ScreenSize screen, float noticeOpacity, Layers layers, Span span);
    void DropKept();
    // The record's drawables that touch `within` beneath the first there
    // that changed since the last frame, and that first's number; 0 when
    // the change is not among the scene's drawables.
    std::size_t FirstChangeWithin(const SDL_Rect& within, std::vector<SdlDrawRecord::Item>& beneath) const;
    // Software, for a frame's one change: what shines beneath it, for the
    // glow to keep, and whether it is what shone beneath the last frame's.
    std::optional<SdlGlow::Beneath> ShiningBeneath(const std::vector<SDL_Rect>& changed);
    bool WellWithinArea(const SDL_Rect& part) const;
    // Whether the banner and the notice draw nothing within the output pixels `part`.
    bool NothingOverTheScene(const SDL_Rect& part) const;
    // The scene within the parts that changed, into the glow's unlit frame.
    void DrawUnlit(SdlSceneDrawer& drawer, const std::vector<SDL_Rect>& changed, ScreenSize screen);
    void Present(const std::vector<SDL_Rect>& parts);
    void ForgetTheOldSize();
    void DrawBanner(const SdlPainter& painter);
    // One line at `size` reference pixels, smaller if need be to fit `width`: translations run longer.
    SdlText::Block FittedLine(const std::string& text, float size, bool bold, float width, float scale);
    void DrawNotice(const SdlPainter& painter, float opacity);
    void SaveCapture();
    static float GlowWeight(Scene& scene);

    SDL_Renderer* renderer_;
    Folders folders_;
    SdlNotice* notice_;
    const SdlAds* ads_;
    const PlatformTexts* texts_;
    Log* log_;
    SdlPictures pictures_;
    SdlText text_;
    SdlGlow glow_;
    SdlStretchCache stretches_;
    Letterbox letterbox_;
    bool software_ = false;  // SDL's software renderer
    bool partial_ = true;
    bool valid_ = false;  // the output holds the last frame as recorded
    SdlDrawRecord measured_;  // this frame's, kept between frames for its room
    SdlDrawRecord last_;      // the last frame presented
    SdlSceneDrawer::Sizes drawerSizes_;  // the last frame's walk
    SdlSceneDrawer::Kinds kinds_;
    SDL_Point lastSize_{0, 0};
    float lastGlow_ = 0;
    long pixelsDrawnLast_ = 0;
    SdlHandle<SDL_Texture> part_;   // software: the part being drawn, when smaller than the output
    SdlHandle<SDL_Texture> unlitPart_;  // software: the same for a part drawn unlit
    SdlHandle<SDL_Texture> frame_;  // elsewhere: the last frame, kept
    // Software: a part's drawables beneath its first change, drawn alone.
    struct Kept {
        SdlHandle<SDL_Texture> pixels;
        SDL_Rect part{0, 0, 0, 0};
        std::vector<SdlDrawRecord::Item> items;  // those that touch the part, in order
    } kept_;
    bool keepBeneath_ = false;  // this frame's part may be drawn over the kept
    // Software: the drawables that shone beneath the last frame's change, near it, as the glow keeps them.
    struct KeptShining {
        SDL_Rect near{0, 0, 0, 0};
        std::vector<SdlDrawRecord::Item> items;
        bool kept = false;
    } shining_;
    std::optional<std::filesystem::path> captureFile_;
    std::optional<bool> captured_;
    bool presentedLast_ = false;
    bool hidden_ = false;
    std::uint64_t framesPresented_ = 0;
};

}  // namespace lumora
