// The one options layer of the window, the driver and the bot: every option
// keeps its meaning, every bad one is one line and exit status 2, and the
// help is made from the options themselves.
#include <gtest/gtest.h>

#include "GameBinary.h"
#include "TestWorld.h"
#include "app/options/ProgramOptions.h"

namespace lumora {
namespace {

using testing::GameBinary;
using testing::TempDir;

// Taking a vector by value lets a test write its arguments as a braced list. The list starts at
// the first option, with no program name before it, and an empty list stands for a plain start of
// the window.
ParsedOptions Parse(std::vector<std::string> args) { return ParseOptions(args); }

// Three command lines, one for each program: --headless picks the driver, --autoplay the bot, and
// with neither the window is meant. The values are then looked up in the part of the options that
// belongs to that program.
TEST(CommandLine, EveryProgramReadsItsOptions) {
    const auto headless = Parse({"--headless", "--prefs", "p.store", "--seed", "9", "--locale", "uk", "--screen",
                                 "720x1280", "--dt", "0.05", "--script", "s.txt"});
    // ASSERT, because the lines below dereference the optional. A refused command line ends the
    // test here and prints the parser's reason.
    ASSERT_TRUE(headless.options) << headless.error;
    EXPECT_EQ(headless.options->program, Program::Headless);
    // The driver's options land at three depths: the store, seed, locale and screen in driver.run,
    // the frame time in driver, and the script in the options themselves.
    const HeadlessRun::Settings& run = headless.options->driver.run;
    EXPECT_EQ(run.prefsFile, "p.store");
    EXPECT_EQ(run.seed, 9u);
    EXPECT_EQ(run.locale, "uk");
    EXPECT_EQ(run.screen.width, 720);
    EXPECT_EQ(run.screen.height, 1280);
    EXPECT_DOUBLE_EQ(headless.options->driver.dt, 0.05);
    EXPECT_EQ(headless.options->script, "s.txt");

    // --csv and --check take no value, so the word after either must be read as an option of its
    // own. The seed and the store are spelled as for the driver but land in the bot's own fields.
    const auto bot = Parse({"--autoplay", "7", "--mode", "all", "--policy", "random", "--max-moves", "600", "--csv",
                            "--check", "--seed", "4", "--prefs", "soak.store"});
    ASSERT_TRUE(bot.options) << bot.error;
    EXPECT_EQ(bot.options->program, Program::Autoplay);
    const AutoplayOptions& a = bot.options->autoplay;
    EXPECT_EQ(a.games, 7);
    // "all" becomes the five mode numbers in rising order; the vectors are compared element by
    // element, so another order would fail.
    EXPECT_EQ(a.modes, (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(a.policy, AutoplayOptions::Policy::Random);
    EXPECT_EQ(a.maxMovesPerGame, 600);
    EXPECT_TRUE(a.csv && a.check);
    EXPECT_EQ(a.seed, 4u);
    EXPECT_EQ(a.prefsFile, "soak.store");

    // --press is given twice with --window in between: the bindings must add up in the order
    // given, the second not replacing the first.
    const auto window = Parse({"--press", "A.First", "--window", "540x960", "--press", "B.Second", "--stats",
                               "--software", "--screenshot", "s.png", "--after", "2.5", "--quit-after", "9", "--demo"});
    ASSERT_TRUE(window.options) << window.error;
    EXPECT_EQ(window.options->program, Program::Window);
    const WindowedOptions& w = window.options->window;
    EXPECT_EQ(w.presses, (std::vector<std::string>{"A.First", "B.Second"}));
    EXPECT_EQ(w.windowWidth, 540);
    EXPECT_EQ(w.windowHeight, 960);
    EXPECT_TRUE(w.stats && w.software && w.demo);
    EXPECT_EQ(w.screenshot, "s.png");
    EXPECT_DOUBLE_EQ(w.screenshotAfter, 2.5);
    EXPECT_DOUBLE_EQ(w.quitAfter, 9);
    // -1 lies outside the 0 to 86400 that --quit-after accepts, so the default cannot be mistaken
    // for a given time, not even for 0.
    EXPECT_DOUBLE_EQ(Parse({}).options->window.quitAfter, -1) << "no --quit-after: the window runs until closed";
}

// The error is the parser's bare text. The "lumora: " in front and the newline behind are seen
// only in what the binary prints.
struct Refused {
    std::vector<std::string> args;
    std::string error;
};

// Before, the window skipped what it did not know, read "360x640junk" as a
// size and "nan" as a time; the driver took "--prefs ''" for the player's own store.
TEST(CommandLine, EveryBadOptionIsOneLineAndStatusTwo) {
    // A message quotes at most the first 200 characters of a long value and then "...", so 5000
    // digits still give a short line.
    const std::string longValue(5000, '9');
    // Bounds are tried one step outside: width 359 against the least 360, height 16385 against the
    // most 16384. "nan" needs rows of its own because its comparisons with both ends of a range
    // are false, so a test for "too small or too large" would let it through. An option known to
    // another program gets a different message from one that no program knows.
    const std::vector<Refused> cases{
        {{"--bogus"}, "unknown option --bogus (see lumora --help)"},
        {{"--headless", "--bogus", "x"}, "unknown options --bogus, x (see lumora --help)"},
        {{"--window", "360x640junk"}, "--window: 360x640junk is not WIDTHxHEIGHT in pixels, e.g. 1080x1920"},
        {{"--headless", "--screen", "0x10"}, "--screen: 0x10 is not WIDTHxHEIGHT in pixels, e.g. 1080x1920"},
        // The window's bounds are window.cfg's: what one refuses the other does not take.
        {{"--window", "10x10"}, "--window: 10x10 is not from 360x640 to 16384x16384 pixels"},
        {{"--window", "359x640"}, "--window: 359x640 is not from 360x640 to 16384x16384 pixels"},
        {{"--window", "360x16385"}, "--window: 360x16385 is not from 360x640 to 16384x16384 pixels"},
        {{"--headless", "--window", "360x640"}, "--window is not an option of the headless driver (--headless) (see lumora --help)"},
        {{"--dt", "0.1"}, "--dt is not an option of the window (see lumora --help)"},
        {{"--autoplay", "2", "--locale", "uk"}, "--locale is not an option of the balance bot (--autoplay) (see lumora --help)"},
        {{"--autoplay", "2", "--headless"}, "--autoplay and --headless are two programs; give one"},
        {{"--headless", "--prefs", ""}, "--prefs: needs a file name"},
        {{"--autoplay", "1", "--prefs", ""}, "--prefs: needs a file name"},
        {{"--headless", "--dt", "nan"}, "--dt: nan is not a frame time from 0.0001 to 1 second"},
        {{"--headless", "--dt", "inf"}, "--dt: inf is not a frame time from 0.0001 to 1 second"},
        {{"--headless", "--dt", "1e-300"}, "--dt: 1e-300 is not a frame time from 0.0001 to 1 second"},
        {{"--headless", "--dt", "2"}, "--dt: 2 is not a frame time from 0.0001 to 1 second"},
        {{"--quit-after", "inf"}, "--quit-after: inf is not a number of seconds from 0 to 86400 (one day)"},
        {{"--quit-after", "nan"}, "--quit-after: nan is not a number of seconds from 0 to 86400 (one day)"},
        {{"--screenshot", "s.png", "--after", "-1"}, "--after: -1 is not a number of seconds from 0 to 86400 (one day)"},
        {{"--after", "1e9"}, "--after: 1e9 is not a number of seconds from 0 to 86400 (one day)"},
        {{"--headless", "--seed", "-3"}, "--seed: -3 is not a whole number from 0 up"},
        {{"--autoplay", "0"}, "--autoplay: 0 is not a number of games from 1 up"},
        {{"--autoplay", "3", "--mode", "6"}, "--mode: 6 is not a mode number 1 to 5 or all"},
        {{"--autoplay", "3", "--policy", "best"}, "--policy: best is not hint or random"},
        {{"--press", ""}, "--press: needs a binding such as Canvas_MainMenu.Button_NewGame"},
        {{"--headless", "--seed", longValue}, "--seed: " + std::string(200, '9') + "... is not a whole number from 0 up"},
    };
    for (const Refused& c : cases) {
        const ParsedOptions parsed = Parse(c.args);
        EXPECT_FALSE(parsed.options) << c.error;
        EXPECT_EQ(parsed.error, c.error);
        EXPECT_EQ(parsed.exitStatus, 2) << c.error;
    }
    // Here the option is the last word and its value is absent, unlike the rows above where the
    // value is there but empty. The option at fault is the last element, so back() is what the
    // message must name. The first list spells out its type so that the loop can deduce the type
    // of the others.
    for (const auto& missing : {std::vector<std::string>{"--prefs"}, {"--headless", "--dt"}, {"--press"}}) {
        const ParsedOptions parsed = Parse(missing);
        EXPECT_EQ(parsed.exitStatus, 2);
        EXPECT_NE(parsed.error.find(missing.back()), std::string::npos) << parsed.error;
        EXPECT_EQ(parsed.error.find('\n'), std::string::npos);
    }
}

// "Usage:" first, every option on a line of its own, the version on one line.
TEST(CommandLine, HelpAndVersionComeFromTheOptions) {
    const ParsedOptions help = Parse({"--help"});
    // Help gives no options, just as an error does; the exit status 0 and the text in output, not
    // error, tell the two apart.
    EXPECT_FALSE(help.options);
    EXPECT_EQ(help.exitStatus, 0);
    EXPECT_TRUE(help.output.starts_with("Usage: lumora [OPTIONS]\n")) << help.output;
    for (const char* option :
         {"--headless", "--prefs FILE", "--seed N", "--locale CODE", "--screen WxH", "--dt S", "--script FILE",
          "--autoplay GAMES", "--mode N|all", "--policy hint|random", "--max-moves M", "--csv", "--check",
          "--window WxH", "--software", "--screenshot FILE", "--after S", "--quit-after S", "--stats",
          "--press BINDING", "--demo", "--phone-furniture", "--version", "-h, --help"}) {
        // The text sought starts at a line break and two spaces and ends in a space. An option
        // mentioned inside another's description does not count, and "--dt S" would not match a
        // line that reads "--dt SECONDS".
        EXPECT_NE(help.output.find("\n  " + std::string(option) + " "), std::string::npos) << option;
    }
    const ParsedOptions version = Parse({"--version"});
    // LUMORA_VERSION is joined to its neighbours by the compiler, so it must be defined as a
    // string literal.
    EXPECT_EQ(version.output, "lumora (Lumora Quorbit) " LUMORA_VERSION "\n");
    EXPECT_EQ(version.exitStatus, 0);
}

// What only the running binary can check: the files and the bindings named.
TEST(CommandLine, TheBinaryRefusesWhatItCannotUse) {
    TempDir dir;
    struct Case {
        std::vector<std::string> args;
        std::string err;
    };
    // The temporary directory itself is the script that exists but is no file, and "none" is a
    // name in it that is not created.
    const std::vector<Case> cases{
        {{"--headless", "--script", dir.path.string()}, "lumora: cannot read the script " + dir.path.string() + ": it is a directory\n"},
        {{"--headless", "--script", (dir.path / "none").string()},
         "lumora: cannot read the script " + (dir.path / "none").string() + ": No such file or directory\n"},
        {{"--press", "Canvas_MainMenu.Button_Nothing"}, "lumora: --press: no control is bound to Canvas_MainMenu.Button_Nothing\n"},
        {{"--window", "360x640junk"}, "lumora: --window: 360x640junk is not WIDTHxHEIGHT in pixels, e.g. 1080x1920\n"},
        {{"--unknown"}, "lumora: unknown option --unknown (see lumora --help)\n"},
    };
    for (const Case& c : cases) {
        // SDL's dummy drivers let the rows that concern the window run on a machine with no
        // display or sound device.
        GameBinary game(c.args, {{"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy"}, {}});
        // Closed before the wait, so a game that wrongly went on to read commands would meet the
        // end of its input.
        game.CloseInput();
        EXPECT_EQ(game.Wait(), 2) << c.err;
        EXPECT_EQ(game.err(), c.err);
    }
    GameBinary help({"--help"});
    EXPECT_EQ(help.Wait(), 0);
    EXPECT_TRUE(help.out().starts_with("Usage: lumora [OPTIONS]\n"));
}

}  // namespace
}  // namespace lumora
