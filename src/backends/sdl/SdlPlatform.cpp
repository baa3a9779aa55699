/*
 * Builds the SDL platform's parts on one shared log, settles where preferences are kept, and
 * answers share requests through the clipboard.
 */
#include "backends/sdl/SdlPlatform.h"

#include <cstdio>

namespace lumora {

namespace {

void ToStandardError(const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); }

// An empty `file` asks for the default path; if that comes back empty too, the store is built with
// no path.
PrefStore OpenPrefs(const std::filesystem::path& file, Log& log) {
    const std::filesystem::path path = file.empty() ? SdlPlatform::DefaultPrefsFile(log) : file;
    return path.empty() ? PrefStore() : PrefStore(path, log);
}

}  // namespace

std::filesystem::path SdlPlatform::DefaultPrefsFile(Log& log) {
    char* folder = SDL_GetPrefPath("Lumora", "Quorbit");
    if (!folder) {
        log.Warning("PREFS",
                    std::string("no folder for the preferences (") + SDL_GetError() + "); keeping them in memory");
        return {};
    }
    std::filesystem::path file = std::filesystem::path(folder) / "prefs.store";
    // SDL allocated the string; the path above holds its own copy by now.
    SDL_free(folder);
    return file;
}

// Members are built in the order the class declares them, whatever this list says: `log` must
// precede `prefs`, whose opening may already warn, and `application` must precede `renderer`,
// which takes its texts.
SdlPlatform::SdlPlatform(SDL_Renderer* sdlRenderer, const Options& options)
    : log(ToStandardError),
      prefs(OpenPrefs(options.prefsFile, log)),
      application(log, options.language),
      audio(options.generated, log),
      android([this](const std::string&, const std::string& text) { Share(text); }),
      renderer(sdlRenderer, {options.generated / "pictures", options.fonts}, notice, ads, application.platformTexts(),
               log) {}

// The notice appears only once the clipboard has the text; a failure is just logged.
void SdlPlatform::Share(const std::string& text) {
    if (SDL_SetClipboardText(text.c_str()) != 0) {
        log.Warning("SHARE", std::string("clipboard: ") + SDL_GetError());
        return;
    }
    notice.Show(application.platformTexts().linkCopied);
}

}  // namespace lumora
