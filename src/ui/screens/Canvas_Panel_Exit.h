#pragma once

#include "ui/screens/CanvasControllerBase.h"

namespace lumora {

// The exit question; neither button clicks.
class Canvas_Panel_Exit : public CanvasControllerBase {
public:
    void Button_No();
    void Button_Yes();
};

}  // namespace lumora
