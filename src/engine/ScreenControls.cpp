/*
 * Lists the buttons and sliders of a scene with their screen rectangles and answers queries about
 * them. Each query describes the controls afresh through All, so it sees the current state of the
 * widgets, while the layout is built once in the constructor. Find looks up one control by
 * binding; Rows keeps those that are usable and uncovered and groups them by height on the screen,
 * and Reachable flattens these rows into one list.
 */
#include "engine/ScreenControls.h"

#include <algorithm>
#include <cmath>

#include "engine/Scene.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Slider.h"

namespace lumora {

ScreenControls::ScreenControls(Scene& scene, ScreenSize screen) : scene_(&scene), layout_(scene, screen) {}

ScreenControls::Control ScreenControls::Describe(Button& button) const {
    Control control;
    control.button = RefTo(button);
    if (!button.onClick.empty()) control.binding = button.onClick.front().name;
    if (button.target) {
        // A button without a target, or with a hidden one, keeps the default rectangle, which
        // Usable then turns down.
        if (const auto placed = layout_.PlacementOf(button.target->gameObject())) control.rect = placed->rect;
    }
    return control;
}

ScreenControls::Control ScreenControls::Describe(Slider& slider) const {
    Control control;
    control.slider = RefTo(slider);
    control.binding = slider.onValueChanged.name;
    if (const auto placed = layout_.PlacementOf(slider.gameObject())) control.rect = placed->rect;
    return control;
}

std::vector<ScreenControls::Control> ScreenControls::All() const {
    std::vector<Control> all;
    scene_->ForEachComponent([&](Component& c) {
        if (auto* button = const_cast<Button*>(ScreenLayout::As<Button>(c))) all.push_back(Describe(*button));
        if (auto* slider = const_cast<Slider*>(ScreenLayout::As<Slider>(c))) all.push_back(Describe(*slider));
    });
    return all;
}

bool ScreenControls::Usable(const Control& control) const {
    // A control whose button is gone falls through to its slider, which is empty for a button, so
    // the result is false.
    const bool works = control.button ? control.button->CanBePressed() : control.slider && control.slider->CanBeDragged();
    return works && control.rect.width > 0 && control.rect.height > 0;
}

std::optional<ScreenControls::Control> ScreenControls::Find(const std::string& binding) const {
    std::optional<Control> found;
    for (Control& control : All()) {
        const bool bound = control.button ? control.button->HasBinding(binding) : control.binding == binding;
        if (!bound) continue;
        // A button may have several bindings and Describe stores the first, so the name that was
        // asked for replaces it.
        if (control.button) control.binding = binding;
        if (Usable(control)) return control;
        // Remembers the first match that cannot be used, returned only if no usable one follows.
        if (!found) found = control;
    }
    return found;
}

std::optional<ScreenRect> ScreenControls::RectOf(const std::string& binding) const {
    const auto control = Find(binding);
    if (!control || control->rect.width <= 0) return std::nullopt;
    return control->rect;
}

// Tests the centre point alone: a control covered there counts as unreachable even if its edges
// are free.
bool ScreenControls::OnTop(const Control& control) const {
    const ScreenLayout::Target target = layout_.At(control.Centre());
    return control.button ? target.button == control.button : target.slider == control.slider;
}

std::vector<std::vector<ScreenControls::Control>> ScreenControls::Rows() const {
    std::vector<Control> reachable;
    for (Control& control : All()) {
        if (Usable(control) && OnTop(control)) reachable.push_back(std::move(control));
    }
    std::stable_sort(reachable.begin(), reachable.end(),
                     [](const Control& a, const Control& b) { return a.Centre().y < b.Centre().y; });
    std::vector<std::vector<Control>> rows;
    for (auto row = reachable.begin(); row != reachable.end();) {
        // The row is measured from its first control, not from the previous one, so a staircase of
        // small offsets cannot grow into one long row. With a first centre at y = 100 and height
        // 40, a control of height 20 centred at 115 starts a new row, since 15 > min(20, 10).
        const float top = row->Centre().y;
        const float reach = row->rect.height / 2;
        auto end = std::find_if(row, reachable.end(),
                                [&](const Control& c) { return c.Centre().y - top > std::min(reach, c.rect.height / 2); });
        std::stable_sort(row, end, [](const Control& a, const Control& b) { return a.Centre().x < b.Centre().x; });
        rows.emplace_back(std::make_move_iterator(row), std::make_move_iterator(end));
        // The first control is at distance 0 from itself and Usable ensures a positive height, so
        // each pass takes at least one control and the loop ends.
        row = end;
    }
    return rows;
}

std::vector<ScreenControls::Control> ScreenControls::Reachable() const {
    std::vector<Control> reachable;
    for (std::vector<Control>& row : Rows()) {
        reachable.insert(reachable.end(), std::make_move_iterator(row.begin()), std::make_move_iterator(row.end()));
    }
    return reachable;
}

}  // namespace lumora
