#include "app/web/WebPlatform.h"

#include <emscripten.h>

#include <cstdio>

namespace lumora {

namespace {

void ToConsole(const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); }

// The share sheet where the browser has one (phones); else the clipboard,
// whose answer comes back through lumora_shared.
EM_JS(void, ShareOnPage, (const char* text), {
    Module.lumoraShare(UTF8ToString(text));
});

}  // namespace

WebPlatform::WebPlatform(SDL_Renderer* sdlRenderer, const Options& options)
    : log(ToConsole),
      prefs(WebStore::File(), log),
      application(options.language),
      audio(options.generated, log),
      android([this](const std::string&, const std::string& text) { Share(text); }),
      renderer(sdlRenderer, {options.generated / "pictures", options.fonts}, notice, ads, application.platformTexts(),
               log) {}

void WebPlatform::Share(const std::string& text) {
    shared.push_back(text);
    ShareOnPage(text.c_str());
}

void WebPlatform::SharedToClipboard(bool copied) {
    if (copied) notice.Show(application.platformTexts().linkCopied);
    else log.Warning("SHARE", "the browser refused the clipboard; nothing was copied");
}

}  // namespace lumora
