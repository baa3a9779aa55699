/*
 * Applies the stored glow choice once, at first enable. The weight is set only when the glow is
 * on; without a volume nothing happens.
 */
#include "startup/PreloadScene_LumoraController.h"

#include "game/state/PrefKeys.h"
#include "engine/Engine.h"
#include "engine/PrefStore.h"

namespace lumora {

void PreloadScene_LumoraController::OnFirstEnable() {
    if (!lumoraVolume) return;
    const PrefStore& prefs = engine().prefs();
    if (prefs.GetInt(keys::isLumora) == 1) {
        lumoraVolume->isGlobal = true;
        lumoraVolume->weight = prefs.GetFloat(keys::volumeLumora);
    } else {
        lumoraVolume->isGlobal = false;
    }
}

}  // namespace lumora
