#pragma once

#include <filesystem>
#include <string>

#include "engine/EmulatedAndroidBridge.h"
#include "engine/Log.h"
#include "engine/PrefStore.h"
#include "engine/Services.h"
#include "backends/sdl/SdlAds.h"
#include "backends/sdl/SdlApplication.h"
#include "backends/sdl/SdlAudio.h"
#include "backends/sdl/SdlHandle.h"
#include "backends/sdl/SdlNotice.h"
#include "backends/sdl/SdlRenderer.h"

namespace lumora {

// Every service of a run on SDL. Sharing puts the shared text on the
// clipboard and says so on screen, as a phone's share sheet would confirm.
struct SdlPlatform {
    struct Options {
        std::filesystem::path prefsFile;  // empty: prefs.store in the user's folder for the game
        std::string language;             // empty: the system's
        std::filesystem::path generated;  // the generated pictures, sounds and music
        std::filesystem::path fonts;
    };

    SdlPlatform(SDL_Renderer* renderer, const Options& options);

    Services services() { return Services{prefs, application, audio, android, ads, log, &renderer}; }
    // The store's file in SDL's folder for the game's preferences.
    static std::filesystem::path DefaultPrefsFile(Log& log);

    Log log;
    PrefStore prefs;
    SdlApplication application;
    SdlAudio audio;
    SdlNotice notice;
    SdlAds ads;
    EmulatedAndroidBridge android;
    SdlRenderer renderer;

private:
    void Share(const std::string& text);
};

}  // namespace lumora
