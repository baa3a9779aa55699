/*
 * Puts the start-up screen into the player's language. The stored language value is turned into a
 * record index, that record fills the labels through a table of label and text pairs, and the same
 * record then supplies the application's platform texts.
 */
#include "startup/LanguageController_PreloadScene.h"

#include "game/state/PrefKeys.h"
#include "engine/Engine.h"
#include "engine/PrefStore.h"
#include "ui/settings/LabelTexts.h"
#include "ui/settings/LanguageController.h"

namespace lumora {

namespace {
using Preload = LanguageController_PreloadScene;

constexpr LabelText<Preload> kLabels[] = {
    {&Preload::text_createdBy, &ItemLanguage::str_createdByTavrin},
    {&Preload::text_privacyPolicy, &ItemLanguage::str_button_privacyPolicy},
    {&Preload::text_button_accept, &ItemLanguage::str_button_Accept},
    {&Preload::text_button_decline, &ItemLanguage::str_button_Decline},
    {&Preload::text_consentQuestion, &ItemLanguage::str_consentQuestion},
};
}  // namespace

void LanguageController_PreloadScene::OnFirstEnable() {
    // An empty result leaves itemLanguage at its preset, 0 unless set otherwise.
    if (auto index = LanguageController::RecordIndex(engine().prefs().GetString(keys::language))) itemLanguage = *index;
    PutTexts<Preload>(*this, itemsLang[itemLanguage], kLabels);
    // A notice over the start-up screen (a browser's store not kept) speaks its language too.
    engine().application().SetPlatformTexts(PlatformTextsOf(itemsLang[itemLanguage]));
}

}  // namespace lumora
