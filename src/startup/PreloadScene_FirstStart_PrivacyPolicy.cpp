/*
 * Runs the consent step that stands before the game. Creation makes sure an answer is stored, 0 if
 * there was none, and finds the loader on the same object; the first enable shows or hides the
 * panel by that answer, and the buttons then act on it.
 */
#include "startup/PreloadScene_FirstStart_PrivacyPolicy.h"

#include "game/state/PrefKeys.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/PrefStore.h"
#include "startup/PreloadScene_Loader.h"

namespace lumora {

void PreloadScene_FirstStart_PrivacyPolicy::OnCreate() {
    PrefStore& prefs = engine().prefs();
    if (!prefs.HasKey(keys::isAcceptedPrivacyPolicy)) prefs.SetInt(keys::isAcceptedPrivacyPolicy, 0);
    loader = gameObject().GetComponent<PreloadScene_Loader>();
}

void PreloadScene_FirstStart_PrivacyPolicy::OnFirstEnable() {
    GO_panelPrivacyPolicy->SetShown(engine().prefs().GetInt(keys::isAcceptedPrivacyPolicy) == 0);
}

void PreloadScene_FirstStart_PrivacyPolicy::Button_PrivacyPolicyLink() {
    if (!str_linkToPrivacyPolicy.empty()) engine().application().OpenURL(str_linkToPrivacyPolicy);
}

void PreloadScene_FirstStart_PrivacyPolicy::Button_AcceptPrivacyPolicy() {
    // Stored before the load, because LoadGameScene checks this value again and, where consent is
    // asked, refuses while it is 0.
    engine().prefs().SetInt(keys::isAcceptedPrivacyPolicy, 1);
    GO_panelPrivacyPolicy->SetShown(false);
    loader->LoadGameScene();
}

void PreloadScene_FirstStart_PrivacyPolicy::Button_DeclinePrivacyPolicy() { engine().application().Quit(); }

}  // namespace lumora
