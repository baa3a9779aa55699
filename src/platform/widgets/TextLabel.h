#pragma once

#include <string>

#include "platform/widgets/Graphic.h"

namespace lumora {

// A text label. The renderer lays the text out inside the object's rectangle.
class TextLabel : public Graphic {
public:
    std::string text;
    float fontSize = 36;
};

}  // namespace lumora
