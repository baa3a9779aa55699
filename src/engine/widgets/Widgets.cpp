/*
 * Runs the handlers bound to buttons and sliders.
 */
#include <algorithm>

#include "engine/widgets/Button.h"
#include "engine/widgets/Slider.h"

namespace lumora {

bool Button::Press() {
    if (!CanBePressed()) return false;
    // Handlers may change the bindings (a panel rebuilt): walk a copy.
    const std::vector<Binding<>> handlers = onClick;
    for (const auto& handler : handlers) {
        if (handler.call) handler.call();
    }
    return true;
}

bool Button::HasBinding(const std::string& name) const {
    return std::any_of(onClick.begin(), onClick.end(), [&](const Binding<>& b) { return b.name == name; });
}

void Slider::SetValue(float value) {
    // Needs minValue no greater than maxValue, or the clamp is undefined.
    const float clamped = std::clamp(value, minValue, maxValue);
    if (clamped == value_) return;
    // Stored before the call, so a handler reads the new value, and one that sets the same value
    // again ends at the test above.
    value_ = clamped;
    if (onValueChanged.call) onValueChanged.call(value_);
}

}  // namespace lumora
