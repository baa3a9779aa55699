#pragma once

#include <optional>

#include "engine/widgets/Binding.h"
#include "engine/Component.h"

namespace lumora {

// A slider. Every change of its value, a drag or a change made by code,
// calls the bound handler with the new value, but only when it differs.
class Slider : public Component {
public:
    float minValue = 0;
    float maxValue = 1;
    bool interactable = true;
    Binding<float> onValueChanged;

    float value() const { return value_; }
    // Clamps to min..max and notifies when the value differs.
    void SetValue(float value);
    bool CanBeDragged() const { return interactable && IsActive(); }

private:
    float value_ = 0;
};

}  // namespace lumora
