#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace lumora {

// How the windowed game runs; read from the command line by ParseOptions
// (app/options/ProgramOptions.h).
struct WindowedOptions {
    std::filesystem::path prefsFile;  // --prefs FILE; empty: the user's folder
    std::uint64_t seed = 0;           // --seed N; 0: from the clock
    std::string language;             // --locale CODE; empty: the system's
    int windowWidth = 0;              // --window WxH; 0: fit the desktop
    int windowHeight = 0;
    bool software = false;            // --software: the software renderer
    std::filesystem::path screenshot; // --screenshot FILE: save a frame, then quit
    double screenshotAfter = 1.0;     // --after SECONDS of game time
    double quitAfter = -1;            // --quit-after SECONDS of game time; below 0: never
    bool stats = false;               // --stats: frame numbers on quitting
    bool demo = false;                // --demo: the renderer's own show screen
    bool phoneFurniture = false;      // --phone-furniture: the phone's consent panel and banner
    // --press BINDING, repeatable: the controls tapped at their centre, in
    // order, each as soon as it can be used and half a second after the one
    // before (for screenshots and measurements of a screen deeper than the
    // first).
    std::vector<std::string> presses;
};

}  // namespace lumora
