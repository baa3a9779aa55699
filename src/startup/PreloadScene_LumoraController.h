#pragma once

#include "engine/Component.h"
#include "engine/media/GlowVolume.h"

namespace lumora {

// Turns the start-up screen's glow on or off from the stored settings.
class PreloadScene_LumoraController : public Component {
public:
    Ref<GlowVolume> lumoraVolume;

    void OnFirstEnable() override;
};

}  // namespace lumora
