#pragma once

#include <optional>
#include <string>

#include "engine/Component.h"
#include "ui/settings/ItemLanguage.h"

namespace lumora {

class Canvas;

// Applies one language record to every label of the game screen, at start
// and whenever the options panel changes the language.
class LanguageController : public Component {
public:
    LanguageRecords itemsLanguage;  // English, Ukrainian, Russian

    void OnCreate() override;
    void OnFirstEnable() override;

    // "EN", "UA" or "RU" (exactly); any other code keeps the record in force.
    void SelectLanguage(const std::string& languageID);

    // The record in force, if one has been selected.
    const ItemLanguage* language() const { return lang ? &itemsLanguage[*lang] : nullptr; }

    // The record index of a stored code, if it is one of the three.
    static std::optional<std::size_t> RecordIndex(const std::string& languageID);

private:
    void SetLanguage();

    Ref<Canvas> canvas;
    std::optional<std::size_t> lang;
};

}  // namespace lumora
