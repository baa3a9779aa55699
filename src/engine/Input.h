#pragma once

#include <variant>
#include <vector>

#include "engine/Ref.h"

namespace lumora {

class Image;
class Button;
class Slider;
class Scrollbar;

// A touch going down on an image, or a finger moving onto it.
struct TouchEvent {
    Ref<Image> target;
};
// A tap released on a button.
struct PressEvent {
    Ref<Button> target;
};
// A drag of a slider or a scrollbar to a value.
struct SlideEvent {
    Ref<Slider> target;
    float value = 0;
};
struct ScrollEvent {
    Ref<Scrollbar> target;
    float value = 0;
};
using InputEvent = std::variant<TouchEvent, PressEvent, SlideEvent, ScrollEvent>;

// What a key of the keyboard or a game controller's button asks for: the
// backends map their devices onto these.
enum class Key {
    Up,
    Down,
    Left,
    Right,
    Next,      // Tab
    Previous,  // Shift+Tab
    Select,    // Space, Enter, the controller's A
    Back,      // Escape, the phone's back key, the controller's B
    Pause,     // the controller's Start
};

// The input of one frame, as the backend resolved it onto the screen's
// controls: the engine core knows no device.
struct FrameInput {
    bool backKeyDown = false;
    std::vector<InputEvent> events;
};

}  // namespace lumora
