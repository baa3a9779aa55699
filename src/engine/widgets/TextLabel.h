#pragma once

#include <string>

#include "engine/widgets/Graphic.h"

namespace lumora {

enum class TextAlign { Left, Center, Right };

// A text label. The renderer lays the text out inside the object's
// rectangle, wrapping long lines; `fontSize` is in reference pixels.
class TextLabel : public Graphic {
public:
    std::string text;
    float fontSize = 36;
    TextAlign align = TextAlign::Center;
    bool bold = false;
};

}  // namespace lumora
