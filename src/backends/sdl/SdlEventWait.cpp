/*
 * Waits for SDL events, cutting the wait into slices while a controller has to be read by hand.
 */
#include "backends/sdl/SdlEventWait.h"

#include <algorithm>

#include <SDL.h>

namespace lumora {

void ReadControllersInTheLoop() { SDL_SetHint(SDL_HINT_AUTO_UPDATE_JOYSTICKS, "0"); }

void ReadControllers() {
    if (SDL_WasInit(SDL_INIT_GAMECONTROLLER) != 0) SDL_GameControllerUpdate();
}

bool ControllersPlugged() { return SDL_WasInit(SDL_INIT_GAMECONTROLLER) != 0 && SDL_NumJoysticks() > 0; }

bool WaitForEvent(int ms, int controllerMs) {
    if (!ControllersPlugged()) {
        return SDL_WaitEventTimeout(nullptr, ms) != 0;
    }
    // At least 1, so that the countdown ends; 40 ms in slices of 16 waits 16, 16, then 8.
    const int slice = std::max(controllerMs, 1);
    for (int left = ms; left > 0; left -= slice) {
        if (SDL_WaitEventTimeout(nullptr, std::min(slice, left)) != 0) return true;
        ReadControllers();
        // The reading may itself queue a press after the wait timed out.
        if (SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT)) return true;
    }
    return false;
}

}  // namespace lumora
