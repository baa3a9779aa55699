/*
 * Turns vertical sync off once, then compares the target every frame, so a change to either side
 * is corrected on the next one.
 */
#include "ui/common/FrameRate_Controller.h"

#include "engine/Application.h"
#include "engine/Engine.h"

namespace lumora {

void FrameRate_Controller::OnFirstEnable() { engine().application().SetVSyncCount(0); }

void FrameRate_Controller::OnFrame() {
    Application& app = engine().application();
    if (app.TargetFrameRate() != frameRate) app.SetTargetFrameRate(frameRate);
}

}  // namespace lumora
