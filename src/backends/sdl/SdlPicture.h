#pragma once

#include "backends/sdl/SdlHandle.h"

namespace lumora {

// A picture as drawn: a region of a texture, usually of the shared atlas.
struct SdlPicture {
    SDL_Texture* texture = nullptr;
    SDL_Rect source{0, 0, 0, 0};

    explicit operator bool() const { return texture != nullptr; }
    friend bool operator==(const SdlPicture& a, const SdlPicture& b) {
        return a.texture == b.texture && a.source.x == b.source.x && a.source.y == b.source.y &&
               a.source.w == b.source.w && a.source.h == b.source.h;
    }
};

}  // namespace lumora
