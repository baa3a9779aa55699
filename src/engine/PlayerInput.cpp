/*
 * Forwards pointer input to pointer_, hiding the key cursor first for a press, a tap or a slider
 * drag, but not for moves and releases. Drag queues its slide event directly, without a hit test.
 */
#include "engine/PlayerInput.h"

#include "engine/widgets/Slider.h"

namespace lumora {

void PlayerInput::PointerDown(Scene& scene, ScreenSize screen, Vec2 point) {
    keys_.Hide();
    pointer_.Down(scene, screen, point);
}

void PlayerInput::PointerMove(Scene& scene, ScreenSize screen, Vec2 point) { pointer_.Move(scene, screen, point); }

void PlayerInput::PointerUp(Scene& scene, ScreenSize screen, Vec2 point) { pointer_.Up(scene, screen, point); }

void PlayerInput::Tap(Scene& scene, ScreenSize screen, Vec2 point) {
    keys_.Hide();
    pointer_.Tap(scene, screen, point);
}

void PlayerInput::Drag(Slider& slider, float value) {
    keys_.Hide();
    pointer_.Send(SlideEvent{RefTo(slider), value});
}

}  // namespace lumora
