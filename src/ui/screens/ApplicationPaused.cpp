#include "ui/screens/ApplicationPaused.h"

#include "game/state/PrefKeys.h"
#include "platform/Engine.h"
#include "platform/PrefStore.h"
#include "platform/Scene.h"
#include "ui/screens/Canvas.h"
#include "ui/screens/Canvas_BestRecords.h"

namespace lumora {

void ApplicationPaused::OnCreate() {
    if (GameObject* object = scene().Find("Canvas").get()) canvas = object->GetComponent<Canvas>();
}

void ApplicationPaused::OnAppPause(bool) { Record(); }

void ApplicationPaused::OnAppQuit() { Record(); }

void ApplicationPaused::Record() {
    if (canvas && canvas->canvas_BestRecords) {
        canvas->canvas_BestRecords->WriteCountOfRecords(engine().prefs().GetInt(keys::currentGameMode));
    }
}

}  // namespace lumora
