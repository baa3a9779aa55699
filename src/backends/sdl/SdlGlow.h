#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/Letterbox.h"
#include "backends/sdl/SdlHandle.h"
#include "backends/sdl/SdlPainter.h"

namespace lumora {

// The glow as a bloom without shaders: the screen's bright parts are drawn
// again at a quarter of the game area's size, blurred by two passes of a
// few offset additive copies (a cross, then a wider diagonal cross) and
// added onto the game area, scaled by the weight. It only ever adds light.
//
// The bloom is made once a frame (Make) and added to each part of the
// output drawn (Add). On SDL's software renderer it is enlarged by our own
// bilinear filter, pixel by pixel, so that the light a part receives is
// exactly what the same pixels receive in a whole frame, and a small part
// costs only its own pixels. There it is also made only where the parts
// drawn read it, grown by the blur's reach: each small pixel's light
// depends only on the bright pixels within three of it, so the bloom made
// there is the very one a whole frame makes. The small bright pixels are
// kept from frame to frame and drawn again only where the frame changed,
// and there from the drawables near the change alone; beneath a frame's
// one change, what shines (a pulse's board and cells) is kept in a small
// layer of its own while it stays the same, as the renderer keeps the
// picture beneath it, and only the change and what lies over it is drawn.
//
// A change of the bright parts moves the light around it, up to kReach
// away, while the scene under that light stays as it was. So the software
// renderer also keeps the game area as drawn under the light, the unlit
// frame (four bytes an output pixel, only while the glow is on): the ring
// around a change is then relit from it (Relight) and only the change
// itself is drawn anew.
class SdlGlow {
public:
    static constexpr int kDownscale = 4;
    // How far, in output pixels, a change of the bright parts moves the
    // light: the blur's reach and the filter's, in small pixels, enlarged.
    static constexpr int kReach = 6 * kDownscale;

    SdlGlow(SDL_Renderer* renderer, bool software) : renderer_(renderer), software_(software) {}

    // Which of the frame's drawables to draw: given output pixels `near`, a
    // drawable that touches none of them draws nothing there and may be
    // left out; null, all are drawn. Only those numbered [from, to) in the
    // frame's record (its first is the background, which does not shine).
    struct BrightSpan {
        const SDL_Rect* near = nullptr;
        std::size_t from = 0;
        std::size_t to = SIZE_MAX;
    };
    // Draws what shines through the painter it is given into the current (small) target.
    using BrightDrawing = std::function<void(SdlPainter& painter, const BrightSpan& span)>;
    // Of a frame's one change: the record's drawables beneath the first
    // there that changed since the last frame are [0, first), and `same`
    // when they are those of the last frame's change, drawing the same.
    struct Beneath {
        std::size_t first = 0;
        bool same = false;
    };
    // The output pixels of which only the drawables that touch them can
    // shine into the small pixels a change of `changed` redraws.
    static SDL_Rect Near(const SDL_Rect& changed);

    // `changed` are the output pixels where what shines may differ from
    // the last frame's, `parts` the output pixels to be drawn this frame.
    // Software, with `beneath` for a frame's one change: what shines
    // beneath it is drawn from a small layer kept from frame to frame while
    // the same. False when there is no bloom to add; at weight 0 the glow's
    // targets are let go.
    bool Make(const Letterbox& letterbox, float weight, const std::vector<SDL_Rect>& changed,
              const std::vector<SDL_Rect>& parts, const BrightDrawing& drawBright,
              const Beneath* beneath = nullptr);
    // Adds the bloom made last to the output pixels `part` of the current
    // target, whose top left is the output pixel `origin`; on the software
    // renderer the pixels there are first kept as the unlit frame's.
    void Add(const SDL_Rect& part, SDL_Point origin);
    // Software: keeps the current target's pixels of `part` as the unlit
    // frame's, the scene there having changed.
    void KeepUnlit(const SDL_Rect& part, SDL_Point origin);
    // Software: writes the unlit frame's pixels of `part`, lit by the bloom
    // made last, over the current target's.
    void Relight(const SDL_Rect& part, SDL_Point origin);
    // Whether the unlit frame is kept for the whole game area of the last
    // Make's output: every pixel kept since, where the scene changed.
    bool keepsUnlitFrame() const { return unlitWhole_; }
    // The glow keeps no targets and no kept frame; the next Make makes them again.
    void Release();

private:
    // The small pixels whose light the output pixels `part` are enlarged from.
    SDL_Rect Sampled(const SDL_Rect& part) const;
    // Where output pixel x (or y) falls in the small bloom.
    float SmallX(int x) const;
    float SmallY(int y) const;
    // The part cut to the game area, where the bloom is added.
    SDL_Rect Lit(const SDL_Rect& part) const;
    // What shines, drawn again within the small pixels `region`; only what
    // touches the output pixels `near`, if given, can reach them.
    void DrawBright(const SDL_Rect& region, const SDL_Rect* near, const BrightDrawing& drawBright);
    // The same over the kept layer of what shines beneath the change.
    void DrawBrightOverKept(const SDL_Rect& region, const SDL_Rect& near, const Beneath& beneath,
                            const BrightDrawing& drawBright);
    // The span drawn within `region` of the current target, or of a target
    // of the region's own size (`ownTarget`).
    void Paint(const SDL_Rect& region, bool ownTarget, const BrightSpan& span, const BrightDrawing& drawBright);
    // The small pixels that what is drawn within the output pixels `part` may touch.
    SDL_Rect Shining(const SDL_Rect& part) const;
    bool Prepare(int width, int height);
    // Software: the unlit frame sized for the letterbox's game area.
    void KeepAreaOf(const Letterbox& letterbox);
    SdlHandle<SDL_Texture> Target(int width, int height) const;
    void Blur(SDL_Texture* from, SDL_Texture* into, const SDL_Point (&taps)[5], const SDL_Rect& within);
    // Software: the bright pixels read back and blurred in memory, into the bloom's `region`.
    void BlurOnCpu(const SDL_Rect& region);
    static Uint8 PassStrength(const SDL_Point (&taps)[5]);

    SDL_Renderer* renderer_;
    bool software_;
    Letterbox letterbox_;
    Uint8 strength_ = 0;
    std::uint32_t strength256_ = 0;  // the same in 256ths
    std::vector<Uint32> bloomPixels_;  // software: the bloom, weighed, made where the parts read it
    std::vector<Uint32> brightPixels_;  // software: the bright pixels it is made from, then
    std::vector<Uint32> nearPixels_;    // their first blur
    std::vector<Uint32> unlitPixels_;   // software: the unlit frame, row after row of the game area
    SDL_Rect unlitArea_{0, 0, 0, 0};    // the game area it covers, in output pixels
    bool unlitWhole_ = false;
    bool brightWhole_ = false;  // software: the bright target holds all of the last frame's
    // An output pixel's place between two small pixels, and the far one's weight in 256ths.
    struct Tap {
        int near = 0;
        int far = 0;
        std::uint32_t weight = 0;
    };
    static Tap TapAt(float at, int last);
    // One small row of the bloom, enlarged across the part's columns.
    void Across(int smallRow, std::vector<Uint32>& enlarged);
    // Software: a streaming texture at least that large, for a part's lit pixels.
    SDL_Texture* LightTarget(int width, int height);
    std::vector<Tap> columns_;  // software: the taps of the columns being enlarged
    std::vector<std::uint16_t> columnWeights_;  // their far weights, one for each byte of a pixel
    std::vector<Uint32> nearColumns_;  // a small row's pixels at the columns' near taps,
    std::vector<Uint32> farColumns_;   // and at their far ones
    std::vector<Uint32> upper_;  // software: the two small rows the output row lies between, enlarged
    std::vector<Uint32> lower_;
    SdlHandle<SDL_Texture> light_;
    SDL_Point lightSize_{0, 0};
    int width_ = 0;
    int height_ = 0;
    SdlHandle<SDL_Texture> bright_;
    SdlHandle<SDL_Texture> blurred_;
    // Software: what shines beneath the last frame's change, in its small pixels.
    SdlHandle<SDL_Texture> keptBright_;
    SDL_Rect keptRegion_{0, 0, 0, 0};
    bool keepsBright_ = false;
};

}  // namespace lumora
