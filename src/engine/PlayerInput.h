#pragma once

#include "engine/Input.h"
#include "engine/KeyNavigator.h"
#include "engine/Pointer.h"

namespace lumora {

// Everything a player does, as the backends forward it: a pointer going
// down, moving and going up, keys and game-controller buttons. The core
// resolves it onto the screen's controls through one hit test, and hands
// the engine one frame's input at a time. Points are in reference pixels:
// GameSession converts the front-ends' screen pixels.
class PlayerInput {
public:
    // A touch or a click; it hides the key cursor and focus.
    void PointerDown(Scene& scene, ScreenSize screen, Vec2 point);
    void PointerMove(Scene& scene, ScreenSize screen, Vec2 point);
    void PointerUp(Scene& scene, ScreenSize screen, Vec2 point);
    void PointerCancel() { pointer_.Cancel(); }
    // Down and up at one point.
    void Tap(Scene& scene, ScreenSize screen, Vec2 point);
    // A drag of the slider to `value`.
    void Drag(Slider& slider, float value);

    void Press(Scene& scene, ScreenSize screen, Key key) { keys_.Press(scene, screen, key, pointer_); }
    void BackKey() { pointer_.BackKey(); }

    // After each frame: the key cursor and focus follow the screen.
    void Follow(Scene& scene, ScreenSize screen) { keys_.Follow(scene, screen); }
    // This frame's input; the next frame starts empty.
    FrameInput Take() { return pointer_.Take(); }

    // Input waits for the next frame.
    bool Pending() const { return pointer_.Pending(); }
    // A tap that reached no control still hides the key cursor and focus.
    void HideKeys() { keys_.Hide(); }
    const KeyNavigator& keys() const { return keys_; }

private:
    Pointer pointer_;
    KeyNavigator keys_;
};

}  // namespace lumora
