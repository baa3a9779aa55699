#pragma once

#include <SDL.h>

#include "backends/sdl/SdlHandle.h"

namespace lumora {

// `texture`, made again unless it is a target of that size already; null
// where SDL cannot make one.
inline SDL_Texture* SizedTarget(SDL_Renderer* renderer, SdlHandle<SDL_Texture>& texture, int width, int height) {
    int w = 0;
    int h = 0;
    if (!texture || SDL_QueryTexture(texture.get(), nullptr, nullptr, &w, &h) != 0 || w != width || h != height) {
        texture.reset(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height));
    }
    return texture.get();
}

}  // namespace lumora
