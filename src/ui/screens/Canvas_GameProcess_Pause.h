#pragma once

#include "ui/screens/CanvasControllerBase.h"

namespace lumora {

// The pause button: from play back to the main menu, recording the best score.
class Canvas_GameProcess_Pause : public CanvasControllerBase {
public:
    // Does nothing, not even a click, while tiles move.
    void Button_Pause();
};

}  // namespace lumora
