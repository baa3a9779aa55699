/*
 * Times the move from the start-up screen to the game and guards it by consent. The timer is armed
 * once, at first enable, so a later acceptance has to call LoadGameScene itself.
 */
#include "startup/PreloadScene_Loader.h"

#include <algorithm>

#include "game/state/PrefKeys.h"
#include "engine/Clock.h"
#include "engine/Engine.h"
#include "engine/PrefStore.h"

namespace lumora {

bool PreloadScene_Loader::MayLoad() const {
    return !consentAsked || engine().prefs().GetInt(keys::isAcceptedPrivacyPolicy) == 1;
}

void PreloadScene_Loader::OnFirstEnable() { isLoading = MayLoad(); }

void PreloadScene_Loader::OnFrame() {
    if (!isLoading) return;
    timer += static_cast<float>(engine().deltaTime());
    if (!TimeReached(timer, timeToLoad)) return;
    // Disarms the timer, so the next frame does not load again.
    isLoading = false;
    LoadGameScene();
}

double PreloadScene_Loader::NextDueTime() const {
    // With timeToLoad 1.5 and timer 0.5 at time 10, the due time is 11.
    return isLoading ? engine().time() + std::max(timeToLoad - timer, 0.0f) : kNeverDue;
}

void PreloadScene_Loader::LoadGameScene() {
    if (MayLoad()) engine().LoadSceneAsync("GameScene");
}

}  // namespace lumora
