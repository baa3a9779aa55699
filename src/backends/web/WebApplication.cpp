#include "backends/web/WebApplication.h"

#include <emscripten.h>

#include <cstdlib>
#include <memory>

namespace lumora {

namespace {

// The page is the game's only one: an opened address must not be able to
// reach back into it (noopener).
EM_JS(void, OpenInNewTab, (const char* address), {
    window.open(UTF8ToString(address), "_blank", "noopener");
});

EM_JS(char*, BrowserLanguage, (), {
    const language = (navigator.languages && navigator.languages[0]) || navigator.language || "en";
    const size = lengthBytesUTF8(language) + 1;
    const text = _malloc(size);
    stringToUTF8(language, text, size);
    return text;
});

}  // namespace

void WebApplication::OpenURL(const std::string& address) {
    opened_.push_back(address);
    OpenInNewTab(address.c_str());
}

std::string WebApplication::SystemLanguage() const {
    if (!language_.empty()) return language_;
    const std::unique_ptr<char, decltype(&std::free)> language(BrowserLanguage(), &std::free);
    return language ? std::string(language.get()) : std::string("en");
}

}  // namespace lumora
