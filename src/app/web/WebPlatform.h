#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/web/WebAudio.h"
#include "engine/EmulatedAndroidBridge.h"
#include "engine/Log.h"
#include "engine/PrefStore.h"
#include "engine/Services.h"
#include "backends/sdl/SdlAds.h"
#include "backends/sdl/SdlNotice.h"
#include "backends/sdl/SdlRenderer.h"
#include "backends/web/WebApplication.h"
#include "backends/web/WebStore.h"

namespace lumora {

// Every service of a run in a browser tab: SDL's drawing and sound, the
// store in IndexedDB, the tab's application, and sharing by the browser's
// share sheet where it has one, else by the clipboard (the notice says so
// only once the clipboard took the text). A store the page cannot keep,
// or one another tab keeps, is said once on screen.
struct WebPlatform {
    struct Options {
        std::string language;  // empty: the browser's
        std::filesystem::path generated;
        std::filesystem::path fonts;
    };

    WebPlatform(SDL_Renderer* renderer, const Options& options);

    Services services() { return Services{prefs, application, audio, android, ads, log, &renderer}; }
    // The page's answer to a share by the clipboard.
    void SharedToClipboard(bool copied);
    // After each frame: logs what the page said of the store, and once the
    // game's language is applied, tells the player when it is not kept.
    void TellStore();

    Log log;
    WebStore store;
    PrefStore prefs;
    WebApplication application;
    WebAudio audio;
    SdlNotice notice;
    SdlAds ads;
    std::vector<std::string> shared;
    EmulatedAndroidBridge android;
    SdlRenderer renderer;

private:
    void Share(const std::string& text);

    // How the store is kept, when the player is yet to be told.
    std::optional<WebStore::Keeping> untold_;
};

}  // namespace lumora
