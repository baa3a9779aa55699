#pragma once

#include "engine/Component.h"
#include "engine/Types.h"
#include "engine/media/Sprite.h"

namespace lumora {

// Draws a sprite tinted by a colour with alpha, one unit wide, centred on
// its object in the world.
class SpriteRenderer : public Component {
public:
    Sprite sprite;
    Rgba color{1, 1, 1, 1};
    bool visible = true;
};

}  // namespace lumora
