/*
 * Turns the locale named by the environment into a language code.
 */
#include "engine/text/SystemLocale.h"

#include <cstdlib>

namespace lumora {

std::string LanguageOfPosixLocale(std::string_view locale) {
    // The suffix goes first, so "C.UTF-8" also counts as "C"; with no suffix the whole name stays.
    const std::string name(locale.substr(0, locale.find_first_of(".@")));
    if (name.empty() || name == "C" || name == "POSIX") return {};
    const auto underscore = name.find('_');
    if (underscore == std::string::npos) return name;
    return name.substr(0, underscore) + "-" + name.substr(underscore + 1);
}

std::string LanguageFromEnvironment() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        // The first non-empty variable decides, even when it names no language.
        const char* value = std::getenv(variable);
        // An empty variable does not count; "C" does, and names no language.
        if (value && *value) return LanguageOfPosixLocale(value);
    }
    return {};
}

}  // namespace lumora
