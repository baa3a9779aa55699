#pragma once

#include "ui/screens/CanvasControllerBase.h"

namespace lumora {

// Turns a press of the back key into the back action of the view shown. The
// panels are looked at in a fixed order, since some stand over others (the
// out-of-moves panel over the game view): the first one shown acts, once
// per press.
class EscapeController : public CanvasControllerBase {
public:
    void OnFrame() override;

private:
    void Back();
};

}  // namespace lumora
