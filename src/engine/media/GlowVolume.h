#pragma once

#include "engine/Component.h"

namespace lumora {

// The post-processing glow: a global switch and a weight from 0 to 1.
class GlowVolume : public Component {
public:
    bool isGlobal = false;
    float weight = 1;
};

}  // namespace lumora
