#pragma once

#include "engine/Component.h"

namespace lumora {

// An orthographic camera looking at its object's position: the visible
// height is twice `orthographicSize` world units.
class Camera : public Component {
public:
    float orthographicSize = 5;
    float depth = -10;
};

}  // namespace lumora
