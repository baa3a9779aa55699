#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/EmulatedAndroidBridge.h"
#include "engine/Log.h"
#include "engine/PrefStore.h"
#include "engine/Services.h"
#include "backends/headless/HeadlessAds.h"
#include "backends/headless/HeadlessApplication.h"
#include "backends/headless/HeadlessAudio.h"

namespace lumora {

// Every service of a run without a device, recording what it is asked. The
// store is kept in `prefsFile`, or in memory when the path is empty.
struct HeadlessPlatform {
    // `storeLock`: the lock of `prefsFile`, held by the program (PrefStore).
    explicit HeadlessPlatform(std::filesystem::path prefsFile = {}, std::string systemLanguage = "en",
                              const StoreLock* storeLock = nullptr)
        : prefs(prefsFile.empty() ? PrefStore() : PrefStore(prefsFile, log, storeLock)),
          application(std::move(systemLanguage)) {}

    Services services() { return Services{prefs, application, audio, android, ads, log, nullptr}; }

    Log log;
    PrefStore prefs;
    HeadlessApplication application;
    HeadlessAudio audio;
    std::vector<std::string> shared;
    EmulatedAndroidBridge android{[this](const std::string&, const std::string& text) { shared.push_back(text); }};
    HeadlessAds ads;
};

}  // namespace lumora
