#pragma once

#include "engine/Component.h"
#include "engine/widgets/TextLabel.h"
#include "ui/settings/ItemLanguage.h"

namespace lumora {

// Writes the start-up screen's texts in the stored language, once; a
// screen without the consent panel has only the credit line.
class LanguageController_PreloadScene : public Component {
public:
    LanguageRecords itemsLang;
    // The record shown before any language is stored.
    std::size_t itemLanguage = 0;
    Ref<TextLabel> text_createdBy;
    Ref<TextLabel> text_privacyPolicy;
    Ref<TextLabel> text_button_decline;
    Ref<TextLabel> text_button_accept;
    Ref<TextLabel> text_consentQuestion;

    void OnFirstEnable() override;
};

}  // namespace lumora
