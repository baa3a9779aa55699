#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/autoplay/Autoplay.h"
#include "app/driver/HeadlessDriver.h"
#include "app/window/WindowedOptions.h"

namespace lumora {

// The three programs of the one binary.
enum class Program {
    Window,    // the game in a window (the default)
    Headless,  // --headless: the driver, commands on standard input
    Autoplay,  // --autoplay GAMES: the balance bot and the soak
};

// What the command line asks for. Only the chosen program's part is set.
struct ProgramOptions {
    Program program = Program::Window;
    HeadlessDriver::Options driver;
    std::filesystem::path script;  // --script FILE; empty: standard input
    AutoplayOptions autoplay;
    WindowedOptions window;
};

// The outcome of reading a command line: the options to run with, or the
// text that --help or --version asks for, or one line naming what is wrong.
struct ParsedOptions {
    std::optional<ProgramOptions> options;
    std::string output;  // for standard output: the help or the version
    std::string error;   // one line for standard error, without the program's name
    int exitStatus = 0;  // when there is nothing to run: 0 after --help or --version, 2 after an error
};

// Reads the arguments after the program's name. It never prints and never
// exits, so every front-end (the terminal, a browser page's address) can
// feed it and report as it sees fit. A store file not given is left empty:
// the program picks the per-user file.
ParsedOptions ParseOptions(const std::vector<std::string>& args);

// The per-user store file of the headless driver, where the window keeps it
// too: $XDG_DATA_HOME/Lumora/Quorbit/prefs.store (the folder is made).
std::filesystem::path UserPrefsFile();

}  // namespace lumora
