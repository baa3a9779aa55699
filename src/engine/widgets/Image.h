#pragma once

#include <functional>
#include <string>

#include "engine/widgets/Graphic.h"

namespace lumora {

// An image that receives touches while its hit test is on (`touchable`).
// `onTouch` runs when a touch goes down on it or a finger moves onto it.
class Image : public Graphic {
public:
    std::string sprite;
    std::function<void()> onTouch;
};

}  // namespace lumora
