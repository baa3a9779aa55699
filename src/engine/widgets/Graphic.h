#pragma once

#include "engine/Component.h"
#include "engine/Types.h"

namespace lumora {

// What text labels and images share: a colour with alpha, an enabled flag
// (a disabled graphic is not drawn) and whether it takes touches.
class Graphic : public Component {
public:
    Rgba color{1, 1, 1, 1};
    bool enabledGraphic = true;
    bool touchable = true;

    // Shown, enabled and taking touches.
    bool CanBeTouched() const { return touchable && enabledGraphic && IsActive(); }
};

}  // namespace lumora
