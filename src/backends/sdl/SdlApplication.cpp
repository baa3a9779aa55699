/*
 * Opens addresses and picks the language: the constructor's override first, then SDL's first
 * preferred locale, then the environment, then English.
 */
#include "backends/sdl/SdlApplication.h"

#include <SDL.h>

#include "engine/Log.h"
#include "backends/sdl/SdlHandle.h"
#include "engine/text/SystemLocale.h"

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

std::string SdlApplication::SystemLanguage() const {
    if (!language_.empty()) return language_;
    const std::unique_ptr<SDL_Locale, LocaleDeleter> locales(SDL_GetPreferredLocales());
    // SDL ends the list with a null language, so an empty list falls through to the environment.
    if (locales && locales.get()[0].language) {
        const SDL_Locale& first = locales.get()[0];
        std::string code = first.language;
        // The country may be null: "pt" with "BR" gives "pt-BR", "pt" alone stays "pt".
        if (first.country) code += std::string("-") + first.country;
        return code;
    }
    if (std::string code = LanguageFromEnvironment(); !code.empty()) return code;
    return kFallbackLanguage;
}

}  // namespace lumora
