#pragma once

#include <array>

#include "engine/Ref.h"
#include "engine/widgets/UiRect.h"

namespace lumora {

class GameObject;
class Scene;

// The frame the key cursor and focus are drawn with: four bars (plain
// panel images, which stretch to any length) around a rectangle, an ordinary object of the screen laid over everything else,
// so the renderer and its change tracking see it as any other object. It
// takes no touches. It is made on the screen the first time it is shown
// and goes with that screen.
class FocusFrame {
public:
    static constexpr const char* kObjectName = "KeyFocusFrame";
    static constexpr float kThickness = 8;  // reference pixels
    // How far the frame reaches out from the rectangle it is shown around.
    static constexpr float kOutset = 4;
    static constexpr float kReach = kOutset + kThickness;

    // Shows the frame around `rect` (reference pixels) on `scene`.
    void Show(Scene& scene, const ScreenRect& rect);
    void Hide();
    bool shown() const;

private:
    void Build(Scene& scene);

    Ref<GameObject> object_;
    std::array<Ref<UiRect>, 4> bars_;
    ScreenRect around_;
};

}  // namespace lumora
