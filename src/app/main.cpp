// Lumora Quorbit: the windowed game, the headless driver with --headless,
// or the balance bot with --autoplay.
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "app/QuitSignals.h"
#include "app/driver/InterruptibleInput.h"
#include "app/options/KnownBindings.h"
#include "app/options/ProgramOptions.h"
#include "app/window/RunWindowed.h"
#include "engine/Engine.h"
#include "engine/StoreLock.h"
#include "engine/text/QuotedText.h"
#include "scenes/GameData.h"

namespace {

using lumora::StoreLock;

// Hands `status` back so that a caller can print the reason and leave in one statement.
int Refuse(const std::string& line, int status) {
    std::cerr << "lumora: " << line << "\n";
    return status;
}

// Another running game holds the store: nothing may start on it.
bool Busy(const StoreLock& lock) { return lock.outcome() == StoreLock::Outcome::Busy; }

// The script is opened before the store is locked, so an unreadable one ends with 2 whether or not
// another game holds the store.
int RunHeadless(lumora::ProgramOptions& o, const lumora::GameData& data) {
    lumora::HeadlessRun::Settings& run = o.driver.run;
    if (run.prefsFile.empty()) run.prefsFile = lumora::UserPrefsFile();
    std::ifstream script;
    if (!o.script.empty()) {
        std::error_code ec;
        // Opening a directory for reading can succeed on Linux and fail only at the first read, so
        // it is refused by name here.
        if (std::filesystem::is_directory(o.script, ec)) {
            return Refuse("cannot read the script " + o.script.string() + ": it is a directory", 2);
        }
        script.open(o.script);
        if (!script) return Refuse("cannot read the script " + o.script.string() + ": " + std::strerror(errno), 2);
    }
    // Held from here to the end, across every restart of the driver.
    const StoreLock lock(run.prefsFile);
    if (Busy(lock)) return Refuse(lock.error() + "; nothing was started", 1);
    // The settings keep a bare pointer; `lock` is declared before the driver and so outlives it.
    run.storeLock = &lock;
    lumora::HeadlessDriver driver(data, o.driver, std::cout);
    if (script.is_open()) return driver.Run(script);
    lumora::InterruptibleInput input(STDIN_FILENO);
    std::istream commands(&input);
    return driver.Run(commands);
}

int RunAutoplay(lumora::ProgramOptions& o, const lumora::GameData& data) {
    // Declared outside the `if` because Autoplay reads the lock through a pointer. Without a
    // prefsFile no lock is taken.
    std::optional<StoreLock> lock;
    if (!o.autoplay.prefsFile.empty()) {
        lock.emplace(o.autoplay.prefsFile);
        if (Busy(*lock)) return Refuse(lock->error() + "; nothing was started", 1);
        o.autoplay.storeLock = &*lock;
    }
    o.autoplay.warnings = &std::cerr;
    const auto reports = lumora::Autoplay(data, o.autoplay);
    lumora::PrintReports(reports, o.autoplay, std::cout);
    // A signal outranks the verdict on the games: SIGINT, number 2, gives 130 even when a report
    // lists violations. The reports are printed by then.
    if (const int signal = lumora::quit_signals::Received()) return 128 + signal;
    for (const auto& r : reports) {
        if (!r.violations.empty()) return 1;
    }
    return 0;
}

// A press of a control this run does not show (the consent panel's, with
// no phone furniture) does nothing, as a tap there would.
std::vector<std::string> PressesShown(const std::vector<std::string>& presses, const lumora::GameData& shown) {
    const auto bindings = lumora::KnownBindings(shown);
    std::vector<std::string> kept;
    for (const std::string& binding : presses) {
        if (bindings.count(binding)) kept.push_back(binding);
    }
    return kept;
}

int RunWindow(const lumora::ProgramOptions& o, const lumora::GameData& data) {
    lumora::WindowedOptions window = o.window;
    lumora::GameData shown = data;
    // Either the option or the game's data can turn the furniture on; leaving the option out does
    // not turn it off.
    shown.phoneFurniture = window.phoneFurniture || data.app.windowPhoneFurniture;
    if (!window.demo && !window.presses.empty()) {
        const auto known = lumora::KnownBindings(data);
        for (const std::string& binding : window.presses) {
            // An unknown name ends the run with 2, while a known one that `shown` lacks is merely
            // dropped below. The demo skips both steps.
            if (!known.count(binding)) return Refuse("--press: no control is bound to " + lumora::Excerpt(binding), 2);
        }
        if (!shown.phoneFurniture) window.presses = PressesShown(window.presses, shown);
    }
    // The callback holds `shown` by reference, which works because this frame stays alive until
    // RunWindowed returns.
    return lumora::RunWindowed(window, [&](lumora::Engine& engine) { lumora::RegisterScreens(engine, shown); });
}

}  // namespace

int main(int argc, char** argv) {
    lumora::ParsedOptions parsed = lumora::ParseOptions({argv + 1, argv + argc});
    // No options means nothing to run: either help or version text, or an error line with its
    // status.
    if (!parsed.options) {
        std::cout << parsed.output;
        if (!parsed.error.empty()) return Refuse(parsed.error, parsed.exitStatus);
        return parsed.exitStatus;
    }
    // Comes before any program starts, as the headless input and the bot's exit status both depend
    // on Received().
    lumora::quit_signals::Install();
    std::vector<std::string> errors;
    const auto data = lumora::GameData::Load(lumora::GameData::DefaultFolder(), errors);
    if (!data) {
        for (const std::string& e : errors) std::cerr << e << "\n";
        return Refuse("the game's data is incomplete; nothing was started", 1);
    }
    lumora::ProgramOptions& o = *parsed.options;
    switch (o.program) {
        case lumora::Program::Headless: return RunHeadless(o, *data);
        case lumora::Program::Autoplay: return RunAutoplay(o, *data);
        case lumora::Program::Window: break;
    }
    return RunWindow(o, *data);
}
