/*
 * Passes pointer events on to pointer_ and hides keys_ first whenever an interaction starts: a
 * press, a tap, a control found by its binding or a slider drag. Move and release go straight
 * through.
 */
#include "platform/PlayerInput.h"

#include "platform/ScreenControls.h"
#include "platform/widgets/Slider.h"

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

// The result says whether the binding was found, not whether a tap was sent: a control that is
// found but not usable still hides keys_ and returns true.
bool PlayerInput::TapControl(Scene& scene, ScreenSize screen, const std::string& binding) {
    const ScreenControls controls(scene, screen);
    const auto control = controls.Find(binding);
    if (!control) return false;
    keys_.Hide();
    if (controls.Usable(*control)) pointer_.Tap(scene, screen, control->Centre());
    return true;
}

void PlayerInput::Drag(Slider& slider, float value) {
    keys_.Hide();
    pointer_.Send(SlideEvent{RefTo(slider), value});
}

}  // namespace lumora
