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
// there is the very one a whole frame makes.
class SdlGlow {
public:
    static constexpr int kDownscale = 4;
    // How far, in output pixels, a change of the bright parts moves the
    // light: the blur's reach and the filter's, in small pixels, enlarged.
    static constexpr int kReach = 6 * kDownscale;

    SdlGlow(SDL_Renderer* renderer, bool software) : renderer_(renderer), software_(software) {}

    // `drawBright` draws what shines through the painter it is given into
    // the current (small) target; `parts` are the output pixels to be drawn
    // this frame. False when there is no bloom to add; at weight 0 the
    // glow's targets are let go.
    bool Make(const Letterbox& letterbox, float weight, const std::vector<SDL_Rect>& parts,
              const std::function<void(const SdlPainter&)>& drawBright);
    // Adds the bloom made last to the output pixels `part` of the current
    // target, whose top left is the output pixel `origin`.
    void Add(const SDL_Rect& part, SDL_Point origin);

private:
    // The small pixels whose light the output pixels `part` are enlarged from.
    SDL_Rect Sampled(const SDL_Rect& part) const;
    // Where output pixel x (or y) falls in the small bloom.
    float SmallX(int x) const;
    float SmallY(int y) const;
    // The part cut to the game area, where the bloom is added.
    SDL_Rect Lit(const SDL_Rect& part) const;
    // The bloom within the small pixels `region`.
    void MakeWithin(const SDL_Rect& region, const std::function<void(const SdlPainter&)>& drawBright);
    void AddEnlarged(const SDL_Rect& part, SDL_Point origin);
    bool Prepare(int width, int height);
    // Off, the glow keeps no targets.
    void Release();
    SdlHandle<SDL_Texture> Target(int width, int height) const;
    void Blur(SDL_Texture* from, SDL_Texture* into, const SDL_Point (&taps)[5], const SDL_Rect& within);
    // Software: the bright pixels read back and blurred in memory, into the bloom's `region`.
    void BlurOnCpu(const SDL_Rect& bright, const SDL_Rect& blurred, const SDL_Rect& region);
    static Uint8 PassStrength(const SDL_Point (&taps)[5]);

    SDL_Renderer* renderer_;
    bool software_;
    Letterbox letterbox_;
    Uint8 strength_ = 0;
    std::vector<Uint32> bloomPixels_;  // software: the bloom, made where the parts read it
    std::vector<Uint32> brightPixels_;  // software: the bright pixels it is made from, then
    std::vector<Uint32> nearPixels_;    // their first blur
    // An output pixel's place between two small pixels, and the far one's weight in 256ths.
    struct Tap {
        int near = 0;
        int far = 0;
        std::uint32_t weight = 0;
    };
    static Tap TapAt(float at, int last);
    // One small row of the bloom, enlarged across the part's columns.
    struct Row {
        std::vector<std::uint32_t> redBlue;
        std::vector<std::uint32_t> green;
    };
    void Across(int smallRow, std::vector<std::uint32_t>& redBlue, std::vector<std::uint32_t>& green) const;
    // Software: a streaming texture at least that large, for the light added to a part.
    SDL_Texture* LightTarget(int width, int height);
    std::vector<Tap> columns_;  // software: the taps of the columns being enlarged
    Row upper_;
    Row lower_;
    SdlHandle<SDL_Texture> light_;
    SDL_Point lightSize_{0, 0};
    int width_ = 0;
    int height_ = 0;
    SdlHandle<SDL_Texture> bright_;
    SdlHandle<SDL_Texture> blurred_;
};

}  // namespace lumora
