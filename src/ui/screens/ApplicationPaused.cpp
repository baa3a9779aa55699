#include "ui/screens/ApplicationPaused.h"

#include "game/state/Global.h"
#include "game/state/PrefKeys.h"
#include "engine/Engine.h"
#include "engine/PrefStore.h"
#include "engine/Scene.h"
#include "ui/screens/Canvas.h"
#include "ui/screens/Canvas_BestRecords.h"

namespace lumora {

void ApplicationPaused::OnCreate() {
    if (GameObject* object = scene().Find("Canvas").get()) canvas = object->GetComponent<Canvas>();
}

void ApplicationPaused::OnAppPause(bool) { Record(); }

void ApplicationPaused::OnAppQuit() { Record(); }

void ApplicationPaused::Record() {
    PrefStore& prefs = engine().prefs();
    // Mid-cascade the shown score is ahead of the stored one; the game that
    // can be continued goes on from what the player saw.
    if (Global.gameInProcess && prefs.GetInt(keys::firstStartGameProcess) != 0) Global.WriteScore(prefs);
    if (canvas && canvas->canvas_BestRecords) {
        canvas->canvas_BestRecords->WriteCountOfRecords(prefs.GetInt(keys::currentGameMode));
    }
}

}  // namespace lumora
