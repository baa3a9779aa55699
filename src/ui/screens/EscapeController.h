#pragma once

#include "ui/screens/CanvasControllerBase.h"

namespace lumora {

// Turns a press of the back key into the back action of the view shown: one
// row of its table per press, the first whose panel is shown.
class EscapeController : public CanvasControllerBase {
public:
    void OnFrame() override;

private:
    void Back();
};

}  // namespace lumora
