#pragma once

#include <functional>

#include "platform/Letterbox.h"
#include "platform/sdl/SdlHandle.h"
#include "platform/sdl/SdlPainter.h"

namespace lumora {

// The glow as a bloom without shaders: the screen's bright parts are drawn
// again at a quarter of the game area's size, blurred by two passes of a
// few offset additive copies (a cross, then a wider diagonal cross) and
// added onto the game area, scaled by the weight. It only ever adds light.
class SdlGlow {
public:
    static constexpr int kDownscale = 4;

    explicit SdlGlow(SDL_Renderer* renderer) : renderer_(renderer) {}

    // `drawBright` draws what shines through the painter it is given into
    // the current (small) target; the bloom is added to the game area of
    // the target that was current when Apply was called.
    void Apply(const Letterbox& letterbox, float weight, const std::function<void(const SdlPainter&)>& drawBright);

private:
    bool Prepare(int width, int height);
    SdlHandle<SDL_Texture> Target(int width, int height) const;
    void Blur(SDL_Texture* from, SDL_Texture* into, const SDL_Point (&taps)[5]);

    SDL_Renderer* renderer_;
    int width_ = 0;
    int height_ = 0;
    SdlHandle<SDL_Texture> bright_;
    SdlHandle<SDL_Texture> blurred_;
};

}  // namespace lumora
