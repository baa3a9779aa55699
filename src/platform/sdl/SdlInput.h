#pragma once

#include <SDL.h>

#include <functional>
#include <map>
#include <optional>
#include <utility>

#include "platform/Engine.h"
#include "platform/PlayerInput.h"
#include "platform/sdl/SdlHandle.h"

namespace lumora {

// Forwards SDL's input events to the player's input and decides nothing
// itself: the mouse (and a finger, which SDL reports through the mouse) as
// a pointer going down, moving and up, in reference pixels; keys and game
// controllers' buttons as keys. Controllers are opened as they are plugged
// in and closed as they go; a stick pushed past half its travel is one
// press of that direction, and must come back towards the middle before it
// presses again.
class SdlInput {
public:
    using ToReference = std::function<Vec2(int x, int y)>;

    SdlInput(PlayerInput& input, ToReference toReference);

    // Forwards `event` if it is input the game takes; true if it was.
    bool Handle(const SDL_Event& event, Scene* scene, ScreenSize screen);
    std::size_t controllersOpen() const { return controllers_.size(); }

    // The key a keyboard key asks for, if any; with Shift, Tab goes back.
    static std::optional<Key> KeyOf(SDL_Keycode key, Uint16 modifiers);
    static std::optional<Key> KeyOf(SDL_GameControllerButton button);

private:
    void Pointer(const SDL_Event& event, Scene& scene, ScreenSize screen);
    void Stick(const SDL_ControllerAxisEvent& event, Scene& scene, ScreenSize screen);
    void Plugged(int deviceIndex);

    PlayerInput* input_;
    ToReference toReference_;
    std::map<SDL_JoystickID, SdlHandle<SDL_GameController>> controllers_;
    // Per controller and axis: -1 or 1 while the stick is pushed that way.
    std::map<std::pair<SDL_JoystickID, int>, int> pushed_;
};

}  // namespace lumora
