#pragma once

#include "engine/Component.h"

namespace lumora {

// Holds the application's frame rate at `frameRate`, with vertical sync off
// so that the target governs.
class FrameRate_Controller : public Component {
public:
    int frameRate = 30;

    void OnFirstEnable() override;
    void OnFrame() override;
};

}  // namespace lumora
