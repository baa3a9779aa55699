/*
 * Handle takes one event at a time: controllers coming and going are dealt with first, and all
 * other input reaches the session only while the engine has a current scene. Keys and buttons are
 * translated by the KeyOf tables, mouse positions by OnScreen, and stick motion by a latch kept in
 * pushed_, so that a stream of axis values becomes single presses.
 */
#include "backends/sdl/SdlInput.h"

#include <cstdlib>

#include "backends/sdl/SdlWindow.h"

namespace lumora {

namespace {

// A stick presses when pushed past half its travel and lets go under a quarter.
constexpr int kStickPress = 16384;
constexpr int kStickRelease = 8192;

}  // namespace

// Both are held as plain pointers, so the session and the window, if there is one, must outlive
// this object.
SdlInput::SdlInput(GameSession& session, const SdlWindow* window) : session_(&session), window_(window) {}

std::optional<Key> SdlInput::KeyOf(SDL_Keycode key, Uint16 modifiers) {
    switch (key) {
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_TAB: return (modifiers & KMOD_SHIFT) ? Key::Previous : Key::Next;
        case SDLK_SPACE:
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Select;
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return Key::Back;
        default: return std::nullopt;
    }
}

std::optional<Key> SdlInput::KeyOf(SDL_GameControllerButton button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_DPAD_UP: return Key::Up;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return Key::Down;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return Key::Left;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return Key::Right;
        case SDL_CONTROLLER_BUTTON_A: return Key::Select;
        case SDL_CONTROLLER_BUTTON_B: return Key::Back;
        case SDL_CONTROLLER_BUTTON_START: return Key::Pause;
        default: return std::nullopt;
    }
}

bool SdlInput::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_CONTROLLERDEVICEADDED: Plugged(event.cdevice.which); return true;
        // Here `which` is an instance id, the map's key, while for an added device it is an index.
        // Erasing the entry closes the controller through its handle.
        case SDL_CONTROLLERDEVICEREMOVED: controllers_.erase(event.cdevice.which); return true;
        default: break;
    }
    // Checked after the device events, so a controller plugged in before the first scene is still
    // opened.
    if (!session_->engine().currentScene()) return false;
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION: Pointer(event); return true;
        case SDL_KEYDOWN: {
            // Held keys repeat only for moving, never for pressing.
            const auto key = KeyOf(event.key.keysym.sym, event.key.keysym.mod);
            if (!key || (event.key.repeat && (*key == Key::Select || *key == Key::Back))) return false;
            session_->Press(*key);
            return true;
        }
        case SDL_CONTROLLERBUTTONDOWN: {
            const auto key = KeyOf(static_cast<SDL_GameControllerButton>(event.cbutton.button));
            if (key) session_->Press(*key);
            return key.has_value();
        }
        case SDL_CONTROLLERAXISMOTION: Stick(event.caxis); return true;
        default: return false;
    }
}

void SdlInput::Pointer(const SDL_Event& event) {
    if (event.type == SDL_MOUSEMOTION) {
        session_->PointerMove(OnScreen(event.motion.x, event.motion.y));
        return;
    }
    // Other buttons are dropped here, though Handle still reports them as taken.
    if (event.button.button != SDL_BUTTON_LEFT) return;
    const Vec2 at = OnScreen(event.button.x, event.button.y);
    if (event.type == SDL_MOUSEBUTTONDOWN) session_->PointerDown(at);
    else session_->PointerUp(at);
}

Vec2 SdlInput::OnScreen(int x, int y) {
    if (!window_) return {static_cast<float>(x), static_cast<float>(y)};
    // This runs before the pointer call that uses the result, so the session knows the current
    // output size when the position arrives.
    session_->SetScreen(window_->OutputSize());
    return window_->ToOutputPixels(x, y);
}

void SdlInput::Stick(const SDL_ControllerAxisEvent& event) {
    const bool horizontal = event.axis == SDL_CONTROLLER_AXIS_LEFTX || event.axis == SDL_CONTROLLER_AXIS_RIGHTX;
    const bool vertical = event.axis == SDL_CONTROLLER_AXIS_LEFTY || event.axis == SDL_CONTROLLER_AXIS_RIGHTY;
    if (!horizontal && !vertical) return;  // the triggers
    int& pushed = pushed_[{event.which, event.axis}];
    // Letting go is tested before pressing. Values of 20000, 12000, 7000 and 17000 press, do
    // nothing, let go and press again; between the thresholds the latch stays as it was.
    if (std::abs(event.value) < kStickRelease) pushed = 0;
    if (pushed != 0 || std::abs(event.value) < kStickPress) return;
    pushed = event.value < 0 ? -1 : 1;
    // SDL's vertical axes grow downwards, so a negative value is up.
    const Key key = horizontal ? (pushed < 0 ? Key::Left : Key::Right) : (pushed < 0 ? Key::Up : Key::Down);
    session_->Press(key);
}

void SdlInput::Plugged(int deviceIndex) {
    if (!SDL_IsGameController(deviceIndex)) return;
    SdlHandle<SDL_GameController> controller(SDL_GameControllerOpen(deviceIndex));
    if (!controller) return;
    // The device index serves only for opening; later events name the controller by this id.
    const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller.get()));
    controllers_[id] = std::move(controller);
}

}  // namespace lumora
