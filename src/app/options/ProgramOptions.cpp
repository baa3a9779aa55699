#include "app/options/ProgramOptions.h"

#include <CLI/CLI.hpp>

#include <chrono>
#include <cstdlib>

#include "app/options/GameTimes.h"
#include "app/options/HelpText.h"
#include "engine/AtomicFile.h"
#include "engine/WindowBounds.h"
#include "engine/text/ParseNumber.h"
#include "engine/text/QuotedText.h"
#include "engine/text/SystemLocale.h"

namespace lumora {

namespace {

// Which programs take an option.
enum Programs : unsigned {
    // One bit a program, so that an option can belong to several: kWindow | kHeadless is 3, and
    // kEvery is 7.
    kWindow = 1u << 0,
    kHeadless = 1u << 1,
    kAutoplay = 1u << 2,
    kEvery = kWindow | kHeadless | kAutoplay,
};

// The wording completes Read's sentence "... is not an option of ...".
const char* NameOf(Program program) {
    switch (program) {
        case Program::Headless: return "the headless driver (--headless)";
        case Program::Autoplay: return "the balance bot (--autoplay)";
        case Program::Window: break;
    }
    return "the window";
}

unsigned BitOf(Program program) {
    switch (program) {
        case Program::Headless: return kHeadless;
        case Program::Autoplay: return kAutoplay;
        case Program::Window: break;
    }
    return kWindow;
}

// The texts as given; CLI11 splits the line, our readers give every value
// its meaning and its one-line error.
struct Given {
    bool headless = false;
    std::string prefs, seed, locale;
    std::string screen, dt, script;
    std::string games, mode, policy, maxMoves;
    bool csv = false, check = false;
    std::string window, screenshot, after, quitAfter;
    bool software = false, stats = false, demo = false, phoneFurniture = false;
    std::vector<std::string> presses;
};

class HelpFormat : public CLI::Formatter {
public:
    HelpFormat() { column_width(26); }
    // A blank line between the usage and the first group, as between groups.
    std::string make_usage(const CLI::App*, std::string) const override { return std::string(kUsageText) + "\n"; }
    // "-h, --help", as a manual page writes an option with two names.
    std::string make_option_name(const CLI::Option* option, bool positional) const override {
        std::string names = CLI::Formatter::make_option_name(option, positional);
        // The search resumes at at + 2, past the comma and the space just put in: "-h,--help"
        // becomes "-h, --help".
        for (std::size_t at = names.find(','); at != std::string::npos; at = names.find(',', at + 2)) {
            names.insert(at + 1, " ");
        }
        return names;
    }
    // CLI11 opens a group with a blank line and also closes the one before
    // it with one: a single blank line between groups is enough.
    std::string make_group(std::string group, bool positional, std::vector<const CLI::Option*> options) const override {
        std::string text = CLI::Formatter::make_group(std::move(group), positional, std::move(options));
        if (text.starts_with('\n')) text.erase(0, 1);
        return text;
    }
};

// Every option of every program, in one CLI11 application.
class CommandLine {
public:
    // Each option is bound by reference to a field of given_, so parsing writes straight into it.
    // The groups appear in the help in the order in which their first options are added here.
    CommandLine() {
        app_.formatter(std::make_shared<HelpFormat>());
        app_.footer(kCommandsText);
        app_.set_help_flag("-h,--help", "print this help and exit")->group(kEveryGroup);
        app_.set_version_flag("--version", kVersionText, "print the version and exit")->group(kEveryGroup);

        Text("--prefs", given_.prefs, "FILE", "the store (default: the player's; bot: in memory)", kEvery);
        Text("--seed", given_.seed, "N", "random seed (default: the clock; the bot: 1)", kEvery);
        Text("--locale", given_.locale, "CODE", "the device's language: uk, ru, en, de, ...",
             kWindow | kHeadless);

        Flag("--headless", given_.headless, "no window, no audio; commands on standard input", kHeadless);
        Text("--screen", given_.screen, "WxH", "the screen in pixels, letterboxed (default: 1080x1920)", kHeadless);
        Text("--dt", given_.dt, "S", "frame time, 0.0001 to 1 s (default: 1/30)", kHeadless);
        Text("--script", given_.script, "FILE", "commands from FILE, not standard input", kHeadless);

        Text("--autoplay", given_.games, "GAMES", "play GAMES whole games a mode and report them", kAutoplay);
        Text("--mode", given_.mode, "N|all", "the mode, 1 to 5, or all (default: 3)", kAutoplay);
        Text("--policy", given_.policy, "hint|random", "the hinted move or a random line (default: hint)", kAutoplay);
        Text("--max-moves", given_.maxMoves, "M", "moves a game at most (default: 2000)", kAutoplay);
        Flag("--csv", given_.csv, "the report as comma-separated values", kAutoplay);
        Flag("--check", given_.check, "check board, score, store at rest; exit 1 on a fault", kAutoplay);

        Text("--window", given_.window, "WxH", "the window's size (default: the last run's)", kWindow);
        Flag("--software", given_.software, "draw with the software renderer", kWindow);
        Text("--screenshot", given_.screenshot, "FILE", "save the frame at --after seconds, then quit", kWindow);
        Text("--after", given_.after, "S", "game time before the screenshot (default: 1)", kWindow);
        Text("--quit-after", given_.quitAfter, "S", "quit after S seconds of game time", kWindow);
        Flag("--stats", given_.stats, "print frame figures on quitting", kWindow);
        // expected(1) takes one binding after each --press, and TakeAll keeps the repeats:
        // "--press A --press B" stores A and B, in that order.
        Add(app_.add_option("--press", given_.presses,
                            "press that control once it can be (repeatable)")
                ->type_name("BINDING")
                ->expected(1)
                ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll),
            kWindow);
        Flag("--demo", given_.demo, "the renderer's own show screen", kWindow);
        Flag("--phone-furniture", given_.phoneFurniture, "the phone's consent panel and banner, as on a phone",
             kWindow);
    }

    ParsedOptions Parse(const std::vector<std::string>& args) {
        // The vector overload of CLI11's parse takes its arguments from the back, so they have to
        // be handed over in reverse.
        std::vector<std::string> reversed(args.rbegin(), args.rend());
        try {
            // CLI11 announces help and version by throwing. Those types and ExtrasError all derive
            // from ParseError, so the general handler must stay last or it would swallow them.
            app_.parse(reversed);
        } catch (const CLI::CallForHelp&) {
            return Output(app_.help());
        } catch (const CLI::CallForVersion& e) {
            return Output(std::string(e.what()) + "\n");
        } catch (const CLI::ExtrasError&) {
            return Error("unknown " + Listed(app_.remaining()) + " (see lumora --help)");
        } catch (const CLI::ParseError& e) {
            return Error(OneLine(e.what()));
        }
        return Read();
    }

private:
    static constexpr const char* kEveryGroup = "Options of every program";

    static const char* GroupOf(unsigned programs) {
        // Tested first because kEvery also contains both bits of the next test.
        if (programs == kEvery) return kEveryGroup;
        if (programs & kHeadless && programs & kWindow) return "Options of the window and the headless driver";
        if (programs & kHeadless) return "Headless driver (lumora --headless)";
        if (programs & kAutoplay) return "Balance bot and soak (lumora --autoplay GAMES)";
        return "Window";
    }

    // Registers an option with the programs that take it. Help and version do not pass through
    // here, which leaves them out of the ownership check in Read.
    void Add(CLI::Option* option, unsigned programs) {
        option->group(GroupOf(programs));
        programsOf_.push_back({option, programs});
    }
    void Text(const char* name, std::string& value, const char* type, const char* help, unsigned programs) {
        Add(app_.add_option(name, value, help)->type_name(type), programs);
    }
    void Flag(const char* name, bool& value, const char* help, unsigned programs) {
        Add(app_.add_flag(name, value, help), programs);
    }

    // Leaves `options` unset, so that main prints the text and starts nothing.
    static ParsedOptions Output(std::string text) {
        ParsedOptions parsed;
        parsed.output = std::move(text);
        return parsed;
    }
    static ParsedOptions Error(std::string line) {
        ParsedOptions parsed;
        parsed.error = std::move(line);
        // The status that the help text promises for a bad option.
        parsed.exitStatus = 2;
        return parsed;
    }
    // A message may carry line breaks; each becomes a space, which keeps the error to one line on
    // the terminal.
    static std::string OneLine(std::string text) {
        for (char& c : text) {
            if (c == '\n' || c == '\r') c = ' ';
        }
        return Excerpt(text);
    }
    static std::string Listed(const std::vector<std::string>& items) {
        std::string list;
        for (const std::string& item : items) list += (list.empty() ? "" : ", ") + Excerpt(item);
        // The noun follows the count: "option" for a single item, "options" for several.
        return (items.size() == 1 ? "option " : "options ") + list;
    }

    // Tells an option given an empty value from one left out, which the empty string in given_
    // cannot.
    bool IsGiven(const char* name) const { return app_.count(name) > 0; }

    // Every given option belongs to the chosen program, and every value reads.
    ParsedOptions Read() {
        ProgramOptions o;
        o.program = IsGiven("--autoplay") ? Program::Autoplay : given_.headless ? Program::Headless : Program::Window;
        // Refused before the loop below, which would otherwise complain that --headless is not an
        // option of the bot and hide the real conflict.
        if (IsGiven("--autoplay") && given_.headless) return Error("--autoplay and --headless are two programs; give one");
        for (const auto& [option, programs] : programsOf_) {
            // For example, --screen carries kHeadless, 2, and a window run has bit 1: 2 & 1 is 0,
            // so --screen without --headless is refused.
            if (option->count() > 0 && !(programs & BitOf(o.program))) {
                return Error(option->get_name() + " is not an option of " + NameOf(o.program) + " (see lumora --help)");
            }
        }
        error_.clear();
        switch (o.program) {
            case Program::Window: ReadWindow(o.window); break;
            case Program::Headless: ReadHeadless(o); break;
            case Program::Autoplay: ReadAutoplay(o.autoplay); break;
        }
        // One bad value discards all the settings, so a fallback that took its place does not
        // reach a program.
        if (!error_.empty()) return Error(error_);
        ParsedOptions parsed;
        parsed.options = std::move(o);
        return parsed;
    }

    // Records the first bad value: "--dt: nan is not a frame time ...".
    void Bad(const char* option, const std::string& why) {
        // Later errors are dropped, so the order in which the Read functions convert the values
        // decides which one the player sees.
        if (error_.empty()) error_ = std::string(option) + ": " + why;
    }

    // An option left out yields an empty path, which is no error: RunHeadless replaces an empty
    // store path with the player's, and the bot then runs without a lock.
    std::filesystem::path File(const char* option, const std::string& text) {
        if (IsGiven(option) && text.empty()) Bad(option, "needs a file name");
        return text;
    }

    // Checks the lower bound alone; a caller with an upper one has to test it afterwards, as
    // ReadAutoplay does for the mode. `min` and `fallback` must have the same type for Number to
    // be deduced.
    template <class Number>
    Number Whole(const char* option, const std::string& text, Number min, Number fallback, const char* what) {
        if (!IsGiven(option)) return fallback;
        const auto value = ParseNumber<Number>(text);
        if (value && *value >= min) return *value;
        Bad(option, Excerpt(text) + " is not " + what);
        return fallback;
    }

    // `frameTime` chooses between the two ranges: 0 is refused for --dt but accepted for --after.
    double Seconds(const char* option, const std::string& text, double fallback, bool frameTime) {
        if (!IsGiven(option)) return fallback;
        std::string why;
        const auto value = frameTime ? ReadFrameTime(text, why) : ReadGameTime(text, why);
        if (!value) Bad(option, why);
        return value.value_or(fallback);
    }

    // "WIDTHxHEIGHT" in whole pixels, from `least` to the largest side.
    std::pair<int, int> Size(const char* option, const std::string& text, std::pair<int, int> fallback,
                             std::pair<int, int> least = {1, 1}) {
        if (!IsGiven(option)) return fallback;
        constexpr int kLargest = WindowBounds::kMaxSide;
        const std::size_t x = text.find('x');
        // "1080x1920" splits at the first x into 1080 and 1920. Without an x neither half is
        // parsed, since npos would make the first half the whole text and npos + 1 would wrap
        // round to 0.
        const auto w = x == std::string::npos ? std::nullopt : ParseNumber<int>(std::string_view(text).substr(0, x));
        const auto h = x == std::string::npos ? std::nullopt : ParseNumber<int>(std::string_view(text).substr(x + 1));
        // Text that is not two positive numbers gets the error about the form; a well-formed size
        // outside the limits gets the one that names them.
        if (!w || !h || *w < 1 || *h < 1) {
            Bad(option, Excerpt(text) + " is not WIDTHxHEIGHT in pixels, e.g. 1080x1920");
        } else if (*w < least.first || *h < least.second || *w > kLargest || *h > kLargest) {
            Bad(option, Excerpt(text) + " is not from " + std::to_string(least.first) + "x" +
                            std::to_string(least.second) + " to " + std::to_string(kLargest) + "x" +
                            std::to_string(kLargest) + " pixels");
        } else {
            return {*w, *h};
        }
        return fallback;
    }

    std::uint64_t Seed(std::uint64_t fallback) {
        // The type is spelled out because the literal 0 is an int and would clash with the
        // fallback's type in deduction.
        return Whole<std::uint64_t>("--seed", given_.seed, 0, fallback, "a whole number from 0 up");
    }

    // The option comes first, then the environment, then "en".
    std::string Locale() {
        if (IsGiven("--locale")) {
            if (given_.locale.empty()) Bad("--locale", "needs a language code such as uk or en");
            return given_.locale;
        }
        const std::string fromEnvironment = LanguageFromEnvironment();
        return fromEnvironment.empty() ? "en" : fromEnvironment;
    }

    void ReadHeadless(ProgramOptions& o) {
        HeadlessRun::Settings& run = o.driver.run;
        run.prefsFile = File("--prefs", given_.prefs);
        // This default differs from run to run; repeating a run with the same seed takes --seed.
        run.seed = Seed(static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
        run.locale = Locale();
        const auto [width, height] = Size("--screen", given_.screen, {run.screen.width, run.screen.height});
        run.screen = {width, height};
        o.driver.dt = Seconds("--dt", given_.dt, o.driver.dt, true);
        o.script = File("--script", given_.script);
    }

    void ReadAutoplay(AutoplayOptions& o) {
        o.games = Whole("--autoplay", given_.games, 1, o.games, "a number of games from 1 up");
        if (given_.mode == "all") {
            o.modes = {1, 2, 3, 4, 5};
        } else if (IsGiven("--mode")) {
            const int mode = Whole("--mode", given_.mode, 1, 0, "a mode number 1 to 5 or all");
            // Whole sets no upper limit, so 6 and above are caught here. A value it refused comes
            // back as 0 and passes this test, its error already recorded.
            if (mode > 5) Bad("--mode", Excerpt(given_.mode) + " is not a mode number 1 to 5 or all");
            o.modes = {mode};
        }
        o.seed = Seed(o.seed);
        if (IsGiven("--policy")) {
            if (given_.policy != "hint" && given_.policy != "random") Bad("--policy", Excerpt(given_.policy) + " is not hint or random");
            // Any word but "random" becomes Hint here; a wrong one was recorded above and ends in
            // an error.
            o.policy = given_.policy == "random" ? AutoplayOptions::Policy::Random : AutoplayOptions::Policy::Hint;
        }
        o.maxMovesPerGame = Whole("--max-moves", given_.maxMoves, 1, o.maxMovesPerGame, "a number of moves from 1 up");
        o.csv = given_.csv;
        o.check = given_.check;
        o.prefsFile = File("--prefs", given_.prefs);
    }

    void ReadWindow(WindowedOptions& o) {
        o.prefsFile = File("--prefs", given_.prefs);
        o.seed = Seed(o.seed);
        // Set only when the option is given, because Locale() would otherwise fill in the
        // environment's language or "en".
        if (IsGiven("--locale")) o.language = Locale();
        const auto [width, height] =
            Size("--window", given_.window, {0, 0}, {WindowBounds::kMinWidth, WindowBounds::kMinHeight});
        o.windowWidth = width;
        o.windowHeight = height;
        o.software = given_.software;
        o.screenshot = File("--screenshot", given_.screenshot);
        o.screenshotAfter = Seconds("--after", given_.after, o.screenshotAfter, false);
        o.quitAfter = Seconds("--quit-after", given_.quitAfter, o.quitAfter, false);
        o.stats = given_.stats;
        o.demo = given_.demo;
        o.phoneFurniture = given_.phoneFurniture;
        // Only emptiness is tested here; whether a control carries the binding is checked in
        // main.cpp, once the game's data is loaded.
        for (const std::string& binding : given_.presses) {
            if (binding.empty()) Bad("--press", "needs a binding such as Canvas_MainMenu.Button_NewGame");
        }
        o.presses = given_.presses;
    }

    CLI::App app_{"", "lumora"};
    Given given_;
    // app_ owns the options, so these pointers hold only as long as it lives.
    std::vector<std::pair<CLI::Option*, unsigned>> programsOf_;
    std::string error_;
};

}  // namespace

// A new CommandLine for each call, so that no count or value of an earlier parse carries over.
ParsedOptions ParseOptions(const std::vector<std::string>& args) { return CommandLine().Parse(args); }

// Tries XDG_DATA_HOME, then HOME, then the temporary folder; a variable set to nothing counts as
// unset. With only HOME=/home/player the result is
// /home/player/.local/share/Lumora/Quorbit/prefs.store.
std::filesystem::path UserPrefsFile() {
    std::filesystem::path folder;
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) {
        folder = data;
    } else if (const char* home = std::getenv("HOME"); home && *home) {
        folder = std::filesystem::path(home) / ".local" / "share";
    } else {
        folder = std::filesystem::temp_directory_path();
    }
    folder /= "Lumora/Quorbit";
    // Asking for the path also asks for its folders to be made, so call this only when the
    // player's store is really to be used.
    AtomicFile::CreatePrivateFolders(folder);
    return folder / "prefs.store";
}

}  // namespace lumora
