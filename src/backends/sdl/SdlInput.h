#pragma once

#include <SDL.h>

#include <map>
#include <optional>
#include <utility>

#include "engine/GameSession.h"
#include "backends/sdl/SdlHandle.h"

namespace lumora {

class SdlWindow;

// Forwards SDL's input events to the game session and decides nothing
// itself: the mouse (and a finger, which SDL reports through the mouse) as
// a pointer going down, moving and up, in the window's output pixels (the
// session letterboxes them onto the game); keys and game controllers'
// buttons as keys. Controllers are opened as they are plugged
// in and closed as they go; a stick pushed past half its travel is one
// press of that direction, and must come back towards the middle before it
// presses again.
class SdlInput {
public:
    // `window` measures the pointer's positions; without one they are taken
    // as the session's screen pixels as they come.
    SdlInput(GameSession& session, const SdlWindow* window);

    // Forwards `event` if it is input the game takes; true if it was.
    bool Handle(const SDL_Event& event);
    std::size_t controllersOpen() const { return controllers_.size(); }

    // The key a keyboard key asks for, if any; with Shift, Tab goes back.
    static std::optional<Key> KeyOf(SDL_Keycode key, Uint16 modifiers);
    static std::optional<Key> KeyOf(SDL_GameControllerButton button);

private:
    void Pointer(const SDL_Event& event);
    // Where the pointer is, in output pixels; the session learns the output's size.
    Vec2 OnScreen(int x, int y);
    void Stick(const SDL_ControllerAxisEvent& event);
    void Plugged(int deviceIndex);

    GameSession* session_;
    const SdlWindow* window_;
    std::map<SDL_JoystickID, SdlHandle<SDL_GameController>> controllers_;
    // Per controller and axis: -1 or 1 while the stick is pushed that way.
    std::map<std::pair<SDL_JoystickID, int>, int> pushed_;
};

}  // namespace lumora
