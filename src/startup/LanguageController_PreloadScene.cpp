#include "startup/LanguageController_PreloadScene.h"

#include "game/state/PrefKeys.h"
#include "platform/Engine.h"
#include "platform/PrefStore.h"
#include "ui/settings/LanguageController.h"

namespace lumora {

void LanguageController_PreloadScene::OnFirstEnable() {
    if (auto index = LanguageController::RecordIndex(engine().prefs().GetString(keys::language))) itemLanguage = *index;
    const ItemLanguage& l = itemsLang[itemLanguage];
    if (text_createdBy) text_createdBy->text = l.str_createdByTavrin;
    if (text_privacyPolicy) text_privacyPolicy->text = l.str_button_privacyPolicy;
    if (text_button_accept) text_button_accept->text = l.str_button_Accept;
    if (text_button_decline) text_button_decline->text = l.str_button_Decline;
}

}  // namespace lumora
