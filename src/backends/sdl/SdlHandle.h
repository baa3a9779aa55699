#pragma once

#include <memory>

#include <SDL.h>
#include <SDL_ttf.h>

namespace lumora {

// Frees every SDL handle with the call its library pairs with creating it,
// so that each handle lives in a unique_ptr and is released exactly once.
struct SdlDeleter {
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
    void operator()(TTF_Font* font) const { TTF_CloseFont(font); }
    void operator()(SDL_GameController* controller) const { SDL_GameControllerClose(controller); }
};

template <class T>
using SdlHandle = std::unique_ptr<T, SdlDeleter>;

}  // namespace lumora
