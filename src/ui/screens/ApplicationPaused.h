#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"

namespace lumora {

class Canvas;

// Records the best score, and the score of the game that can be continued,
// when the app goes to the background, comes back or quits, so a score is
// never lost to the platform closing the app.
class ApplicationPaused : public Component {
public:
    void OnCreate() override;
    void OnAppPause(bool paused) override;
    void OnAppQuit() override;

private:
    void Record();
    Ref<Canvas> canvas;
};

}  // namespace lumora
