#pragma once

#include <filesystem>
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
// only once the clipboard took the text).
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
};

}  // namespace lumora
