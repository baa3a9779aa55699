/*
 * Prepares the preference store and the shared mode for play: it fills in absent keys, derives the
 * language from the system's, replaces an impossible mode number and copies the mode into Global.
 * The order in OnCreate matters, because the defaults come before the repair and the repair before
 * both later reads of the mode, which therefore find a number from 1 to 5.
 */
#include "game/state/KeyLoader.h"

#include <cctype>

#include "game/state/Global.h"
#include "game/state/PrefKeys.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/PrefStore.h"

namespace lumora {

namespace {
constexpr int kDefaultModeNumber = 3;  // normal

// A key that already exists is left as it is, whatever its value, so settings and scores survive
// later starts.
void WriteMissingDefaults(PrefStore& prefs) {
    auto defaultInt = [&](const std::string& key, int value) {
        if (!prefs.HasKey(key)) prefs.SetInt(key, value);
    };
    auto defaultFloat = [&](const std::string& key, float value) {
        if (!prefs.HasKey(key)) prefs.SetFloat(key, value);
    };
    defaultInt(keys::isSound, 1);
    defaultInt(keys::isMusic, 1);
    defaultFloat(keys::volumeSound, 0.8f);
    defaultFloat(keys::volumeMusic, 0.6f);
    defaultInt(keys::isLumora, 0);
    defaultFloat(keys::volumeLumora, 1.0f);
    defaultInt(keys::colorMode, 2);
    defaultInt(keys::currentGameMode, kDefaultModeNumber);
    for (int mode = 1; mode <= kModeCount; ++mode) defaultInt(keys::TotalScore(mode), 0);
    defaultInt(keys::currentScore, 0);
    defaultInt(keys::currentLives, 3);
    defaultInt(keys::firstStartGameProcess, 0);
}
}  // namespace

std::string KeyLoader::LanguageForSystem(std::string_view systemLanguage) {
    // "uk", "uk-UA" and "uk_UA" all name Ukrainian.
    std::string code;
    // Only the part before the first separator counts, in lower case. The cast to unsigned char is
    // needed because tolower is undefined for negative values other than EOF.
    for (const char c : systemLanguage) {
        if (c == '-' || c == '_') break;
        code += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    if (code == "uk") return "UA";
    if (code == "ru") return "RU";
    return "EN";
}

void KeyLoader::OnCreate() {
    PrefStore& prefs = engine().prefs();
    if (!prefs.HasKey(keys::language)) SetLanguage();
    WriteMissingDefaults(prefs);
    RepairStoredMode();
    SetMode();
    // SetMode sets gameMode alone, so the figure count and multiplier need this call; without it
    // numberOfFigures would keep its initial 0.
    Global.SetupModeDependencies(prefs.GetInt(keys::currentGameMode));
}

void KeyLoader::SetLanguage() {
    engine().prefs().SetString(keys::language, LanguageForSystem(engine().application().SystemLanguage()));
}

void KeyLoader::SetMode() {
    const int number = engine().prefs().GetInt(keys::currentGameMode);
    // Stored numbers start at 1 and the enumeration at 0, so a stored 3 becomes GameMode::normal.
    if (IsModeNumber(number)) Global.gameMode = static_cast<GameMode>(number - 1);
}

// A damaged store may hold a mode that does not exist; the game would then
// have no figures to build a board from. Play the default mode instead.
void KeyLoader::RepairStoredMode() {
    PrefStore& prefs = engine().prefs();
    const int number = prefs.GetInt(keys::currentGameMode);
    if (IsModeNumber(number)) return;
    engine().log().Warning("PREFS", "the stored currentGameMode " + std::to_string(number) +
                                        " is not a mode (1 to 5); mode 3 is stored and played");
    prefs.SetInt(keys::currentGameMode, kDefaultModeNumber);
}

}  // namespace lumora
