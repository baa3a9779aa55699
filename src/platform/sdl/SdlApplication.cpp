/*
 * Answers for the system through SDL: addresses go to its browser, and the language is the first
 * answer from an explicit override, SDL's locale list, the LANG variable and a fixed fallback.
 */
#include "platform/sdl/SdlApplication.h"

#include <cstdlib>

#include <SDL.h>

#include "platform/Log.h"
#include "platform/sdl/SdlHandle.h"

namespace lumora {

namespace {
constexpr const char* kFallbackLanguage = "en";

struct LocaleDeleter {
    void operator()(SDL_Locale* locales) const { SDL_free(locales); }
};
}  // namespace

void SdlApplication::OpenURL(const std::string& address) {
    if (SDL_OpenURL(address.c_str()) != 0) log_->Warning("APP", address + ": " + SDL_GetError());
}

// Drops encoding and modifier, then swaps the separator: "de_AT.UTF-8@euro" becomes "de-AT". "C"
// and "POSIX" name no language and give an empty string, which sends the caller on to its
// fallback.
std::string SdlApplication::FromPosixLocale(const std::string& locale) {
    const std::string name = locale.substr(0, locale.find_first_of(".@"));
    if (name.empty() || name == "C" || name == "POSIX") return {};
    const auto underscore = name.find('_');
    if (underscore == std::string::npos) return name;
    return name.substr(0, underscore) + "-" + name.substr(underscore + 1);
}

std::string SdlApplication::SystemLanguage() const {
    if (!language_.empty()) return language_;
    const std::unique_ptr<SDL_Locale, LocaleDeleter> locales(SDL_GetPreferredLocales());
    // SDL ends the list with an entry whose language is null.
    if (locales && locales.get()[0].language) {
        const SDL_Locale& first = locales.get()[0];
        std::string code = first.language;
        if (first.country) code += std::string("-") + first.country;
        return code;
    }
    if (const char* lang = std::getenv("LANG")) {
        if (std::string code = FromPosixLocale(lang); !code.empty()) return code;
    }
    return kFallbackLanguage;
}

}  // namespace lumora
