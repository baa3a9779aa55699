#pragma once

#include <vector>

#include "engine/Ref.h"
#include "engine/widgets/Binding.h"
#include "engine/widgets/Graphic.h"

namespace lumora {

// A control that runs its bound handlers when pressed. The press reaches it
// only through its touch target, which must be shown, enabled and touchable.
class Button : public Component {
public:
    Ref<Graphic> target;
    bool interactable = true;
    // The key focus starts here when its panel opens (the answer that keeps
    // the player in the game), not on the panel's first control.
    bool focusFirst = false;
    std::vector<Binding<>> onClick;

    bool CanBePressed() const { return interactable && IsActive() && target && target->CanBeTouched(); }
    // Runs every handler, in binding order, if the button can be pressed.
    bool Press();
    bool HasBinding(const std::string& name) const;
};

}  // namespace lumora
