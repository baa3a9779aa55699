#pragma once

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
// costs only its own pixels.
class SdlGlow {
public:
    static constexpr int kDownscale = 4;
    // How far, in output pixels, a change of the bright parts moves the
    // light: the blur's reach and the filter's, in small pixels, enlarged.
    static constexpr int kReach = 6 * kDownscale;

    SdlGlow(SDL_Renderer* renderer, bool software) : renderer_(renderer), software_(software) {}

    // `drawBright` draws what shines through the painter it is given into
    // the current (small) target. False when there is no bloom to add; at
    // weight 0 the glow's targets are let go.
    bool Make(const Letterbox& letterbox, float weight, const std::function<void(const SdlPainter&)>& drawBright);
    // Adds the bloom made last to the output pixels `part` of the current
    // target, whose top left is the output pixel `origin`.
    void Add(const SDL_Rect& part, SDL_Point origin);

private:
    void AddEnlarged(const SDL_Rect& part, SDL_Point origin);
    bool Prepare(int width, int height);
    // Off, the glow keeps no targets.
    void Release();
    SdlHandle<SDL_Texture> Target(int width, int height) const;
    void Blur(SDL_Texture* from, SDL_Texture* into, const SDL_Point (&taps)[5]);

    SDL_Renderer* renderer_;
    bool software_;
    Letterbox letterbox_;
    Uint8 strength_ = 0;
    std::vector<Uint32> bloomPixels_;  // software: the bloom, read back once a frame
    int width_ = 0;
    int height_ = 0;
    SdlHandle<SDL_Texture> bright_;
    SdlHandle<SDL_Texture> blurred_;
};

}  // namespace lumora
