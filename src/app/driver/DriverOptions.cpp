/*
 * Turns the command line of the headless program into its settings and holds the help text. Parse
 * first fills in defaults from the clock and the environment, then lets the arguments overwrite
 * them from left to right, so the last of a repeated option wins. The first bad argument ends the
 * parse with a message and no options. The store's default path is worked out last, and only if no
 * file was named.
 */
#include "app/driver/DriverOptions.h"

#include <chrono>
#include <cstdlib>

#include "platform/StdCompat.h"

namespace lumora {

// Covers every way of running the program, while Parse below accepts only --headless and the six
// options that take a value. A change to one of those belongs in both places.
const char* const kHelpText =
    "usage: lumora [OPTIONS]            the game in a window\n"
    "       lumora --headless [OPTIONS] the game driven by commands, one a line\n"
    "\n"
    "Headless options:\n"
    "  --headless       no window and no audio device; everything else is real\n"
    "  --prefs FILE     the preference store's file (default: the per-user file)\n"
    "  --seed N         seed of the random generator (default: from the clock)\n"
    "  --locale CODE    the device's language: uk, ru, en, de, ... (default: $LANG)\n"
    "  --screen WxH     the screen's size in pixels (default: 1080x1920)\n"
    "  --dt S           frame time of frames, wait and input commands (default: 1/30)\n"
    "  --script FILE    read commands from FILE instead of standard input\n"
    "  --help           this text\n"
    "\n"
    "Commands that act (each input command delivers its input in one frame):\n"
    "  frames N [DT]            run N frames of DT seconds\n"
    "  wait S                   run frames until S seconds have passed\n"
    "  settle [MAX]             run until the game waits for the player, at most MAX s (60)\n"
    "  touch X Y                a tap on the tile of cell (X, Y), row 0 at the bottom\n"
    "  click BINDING            a tap at the centre of the control bound to Component.Handler or\n"
    "                           Component.Handler(ARG); whatever is on top there receives it\n"
    "  slide BINDING VALUE      drag the slider bound to BINDING to VALUE\n"
    "  back                     the back key goes down, then one frame runs\n"
    "  key NAME                 a key: Up, Down, Left, Right, Space, Return, Tab or Escape\n"
    "  pad BUTTON               a game controller's button: up, down, left, right, a, b or start\n"
    "  app pause | app resume   the app goes to the background or comes back\n"
    "  restart                  the program ends as on quit and starts again on the same store\n"
    "  set-board ROW ...        (fixture) the standing board's figures, top row first\n"
    "  set-pref TYPE KEY VALUE  (fixture) write an int, float or string into the store\n"
    "\n"
    "Queries (one JSON line each): state, board, label NAME, shown NAME, slider BINDING,\n"
    "prefs, audio, events.\n"
    "\n"
    "Balance bot and soak:\n"
    "  --autoplay GAMES [--mode N|all] [--seed S] [--policy hint|random] [--max-moves M]\n"
    "             [--csv] [--check] [--prefs FILE]\n"
    "                   play GAMES whole games per mode through the screen's input paths and\n"
    "                   report moves, scores, chains and out-of-moves events; --check verifies\n"
    "                   the board, the score and the store at every rest (exit 1 on a fault)\n"
    "\n"
    "Windowed options:\n"
    "  --prefs FILE, --seed N, --locale CODE   as above\n"
    "  --window WxH     the window's size (default: fit the desktop, portrait)\n"
    "  --software       draw with the software renderer\n"
    "  --screenshot FILE [--after S]   save the frame drawn after S seconds (1), then quit\n"
    "  --quit-after S   quit after S seconds of game time\n"
    "  --stats          print frame figures on quitting\n"
    "  --press BINDING  press the control bound to BINDING once it can be pressed (repeatable)\n"
    "  --demo           the renderer's own show screen\n"
    "Keys: arrows move the board's cursor or the menus' focus (Tab too), Space or Enter\n"
    "selects, Left/Right move a focused slider, Escape is the back key; F11 or Alt+Enter\n"
    "switches full screen. A game controller's stick and pad move, A selects, B is the back\n"
    "key, Start pauses.\n";

namespace {
// True only if the number takes up the whole text: 12 is read, but 12px is refused because reading
// stops before the end.
template <class Number>
bool Read(const std::string& text, Number& value) {
    const auto [end, error] = FromChars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

// The first variable that names a real language wins, in the usual order of precedence. C and
// POSIX name none and are passed over like an empty value: LC_ALL=C with LANG=de_DE.UTF-8 gives
// de_DE.UTF-8, encoding included.
std::string LocaleFromEnvironment() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value && *value && std::string(value) != "C" && std::string(value) != "POSIX") return value;
    }
    return "en";
}
}  // namespace

// Finds the per-user file and creates its folder on the way. With only HOME set to /home/user this
// is /home/user/.local/share/Lumora/Quorbit/prefs.store.
std::filesystem::path DriverOptions::DefaultPrefsFile() {
    std::filesystem::path folder;
    // An empty variable counts as unset; otherwise the path would become relative to the working
    // directory.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) {
        folder = data;
    } else if (const char* home = std::getenv("HOME"); home && *home) {
        folder = std::filesystem::path(home) / ".local" / "share";
    } else {
        // With neither variable set there is no per-user place, so the store goes to the system's
        // temporary folder.
        folder = std::filesystem::temp_directory_path();
    }
    folder /= "Lumora/Quorbit";
    std::error_code ec;
    // The error code keeps a failure from throwing. It is not looked at, and the path is returned
    // whether or not the folder exists.
    std::filesystem::create_directories(folder, ec);
    return folder / "prefs.store";
}

std::optional<DriverOptions> DriverOptions::Parse(const std::vector<std::string>& args, std::string& error) {
    DriverOptions o;
    // Set before the loop so that --seed can replace it. The clock makes runs without that option
    // differ.
    o.driver.run.seed = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    o.driver.run.locale = LocaleFromEnvironment();
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Accepted without effect, since everything parsed here is for the headless program
        // anyway.
        if (a == "--headless") continue;
        const bool hasValue = i + 1 < args.size();
        // Copied before the index moves on. At the last argument it is empty, and the options that
        // need a value are refused before using it.
        const std::string value = hasValue ? args[i + 1] : "";
        // Sets the message and returns the empty result in one expression, so each refusal below
        // is a single return.
        auto bad = [&](const char* what) {
            error = a + ": " + what;
            return std::nullopt;
        };
        // An option with a value must be named here as well as in the chain below; otherwise its
        // value would be read as the next option.
        if (a == "--prefs" || a == "--seed" || a == "--locale" || a == "--screen" || a == "--dt" || a == "--script") {
            if (!hasValue) return bad("needs a value");
            // The next argument is taken whatever it looks like: in --prefs --seed, the file is
            // named --seed.
            ++i;
        }
        if (a == "--prefs") {
            o.driver.run.prefsFile = value;
        } else if (a == "--seed") {
            if (!Read(value, o.driver.run.seed)) return bad("needs a whole number");
        } else if (a == "--locale") {
            o.driver.run.locale = value;
        } else if (a == "--screen") {
            const std::size_t x = value.find('x');
            int w = 0, h = 0;
            // 1080x1920 splits at the first x into 1080 and 1920. In 1x2x3 the second part is 2x3,
            // which Read refuses for its leftover text. The size is stored only once both numbers
            // are known to be above 0.
            if (x == std::string::npos || !Read(value.substr(0, x), w) || !Read(value.substr(x + 1), h) || w <= 0 ||
                h <= 0) {
                return bad("needs WIDTHxHEIGHT in pixels, e.g. 1080x1920");
            }
            o.driver.run.screen = {w, h};
        } else if (a == "--dt") {
            // A step of 0 or less would never bring the game's time forward.
            if (!Read(value, o.driver.dt) || o.driver.dt <= 0) return bad("needs a frame time in seconds above 0");
        } else if (a == "--script") {
            o.script = value;
        } else {
            // Stray words end here too, as there are no positional arguments.
            error = "unknown option " + a + " (see lumora --help)";
            return std::nullopt;
        }
    }
    // Left to the end because finding the default also creates its folder, which a run with its
    // own --prefs should not do. An empty --prefs value gets the default as well.
    if (o.driver.run.prefsFile.empty()) o.driver.run.prefsFile = DefaultPrefsFile();
    return o;
}

}  // namespace lumora
