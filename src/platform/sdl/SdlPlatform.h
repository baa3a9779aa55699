#pragma once

#include <filesystem>
#include <string>

#include "platform/EmulatedAndroidBridge.h"
#include "platform/Log.h"
#include "platform/PrefStore.h"
#include "platform/Services.h"
#include "platform/sdl/SdlAds.h"
#include "platform/sdl/SdlApplication.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SdlHandle.h"
#include "platform/sdl/SdlNotice.h"
#include "platform/sdl/SdlRenderer.h"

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
