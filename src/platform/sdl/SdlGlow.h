#pragma once

#include <functional>

#include "platform/sdl/Letterbox.h"
#include "platform/sdl/SdlHandle.h"
#include "platform/sdl/SdlPainter.h"

namespace lumora {

// The glow as a bloom without shaders: the scene is drawn again at a
// quarter of the game area's size, its bright parts are kept by squaring
// (a multiply of the picture with itself), blurred by a few offset additive
// copies, and added onto the game area, scaled by the weight. It only ever
// adds light.
class SdlGlow {
public:
    explicit SdlGlow(SDL_Renderer* renderer) : renderer_(renderer) {}

    // `drawScene` draws the screen through the painter it is given into the
    // current (small) target; the bloom is added to the window's game area.
    void Apply(const Letterbox& letterbox, float weight, const std::function<void(const SdlPainter&)>& drawScene);

private:
    bool Prepare(int width, int height);
    SdlHandle<SDL_Texture> Target(int width, int height) const;
    void Blur(SDL_Texture* from, SDL_Texture* into, int radius, Uint8 tapStrength);

    SDL_Renderer* renderer_;
    int width_ = 0;
    int height_ = 0;
    SdlHandle<SDL_Texture> scene_;
    SdlHandle<SDL_Texture> bright_;
    SdlHandle<SDL_Texture> blurred_;
};

}  // namespace lumora
