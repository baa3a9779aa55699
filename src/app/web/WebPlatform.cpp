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

// A tab that does not keep the store offers to play here, which takes it over.
EM_JS(void, OfferStore, (const char* text, const char* playHere), {
    Module.lumoraOfferStore(UTF8ToString(text), UTF8ToString(playHere));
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

void WebPlatform::TellStore() {
    for (WebStore::Report& report : WebStore::TakeReports()) {
        log.Warning("PREFS", report.why);
        if (report.keeping != WebStore::Keeping::Kept) untold_ = report.keeping;
    }
    const PlatformTexts& texts = application.platformTexts();
    if (!untold_ || texts.progressNotKept.empty()) return;
    if (*untold_ == WebStore::Keeping::OtherTab) {
        notice.Show(texts.openInAnotherTab);
        OfferStore(texts.openInAnotherTab.c_str(), texts.playHere.c_str());
    } else {
        notice.Show(texts.progressNotKept);
    }
    untold_.reset();
}

}  // namespace lumora
