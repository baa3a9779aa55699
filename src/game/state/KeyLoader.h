#pragma once

#include <string>
#include <string_view>

#include "engine/Component.h"

namespace lumora {

// Writes the first-run defaults of the store and sets the mode when the game
// screen is created, before any other component's first-enable work.
class KeyLoader : public Component {
public:
    void OnCreate() override;

    // "UA" for a Ukrainian device, "RU" for a Russian one, "EN" for any other.
    static std::string LanguageForSystem(std::string_view systemLanguage);

private:
    void SetLanguage();
    void SetMode();
    void RepairStoredMode();
};

}  // namespace lumora
