#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/ScreenLayout.h"
#include "engine/Ref.h"

namespace lumora {

// The screen's controls as a player reaches them: found by the names of
// their bindings, where each stands on the screen, and which of them a tap
// at their centre would reach. The driver taps through it, the key focus
// moves over it, and a browser's page can ask it where a control is.
class ScreenControls {
public:
    // A button or a slider, with the rectangle that takes its touches (a
    // button's touch target's) and the name of its first binding.
    struct Control {
        Ref<Button> button;
        Ref<Slider> slider;
        ScreenRect rect;
        std::string binding;
        Vec2 Centre() const { return {rect.x + rect.width / 2, rect.y + rect.height / 2}; }
        bool Is(const Control& other) const { return button == other.button && slider == other.slider; }
    };

    ScreenControls(Scene& scene, ScreenSize screen);

    // The control bound to `binding`, shown or not, preferring one that can
    // be used now; its rectangle is empty when it or a parent is hidden.
    std::optional<Control> Find(const std::string& binding) const;
    // The on-screen rectangle of the control bound to `binding`, or nothing
    // when no control has it or it or a parent is hidden.
    std::optional<ScreenRect> RectOf(const std::string& binding) const;
    // Whether the control can be used now: shown, pressable or draggable.
    bool Usable(const Control& control) const;
    // The usable controls that a tap at their centre reaches, in reading
    // order: top to bottom, and left to right along a row.
    std::vector<Control> Reachable() const;
    // The same, row by row: controls whose centres lie within half the lower
    // one's height of the row's first share its row.
    std::vector<std::vector<Control>> Rows() const;

    const ScreenLayout& layout() const { return layout_; }

private:
    std::vector<Control> All() const;
    Control Describe(Button& button) const;
    Control Describe(Slider& slider) const;
    bool OnTop(const Control& control) const;

    Scene* scene_;
    ScreenLayout layout_;
};

}  // namespace lumora
