// The real window program as a new player meets it: no consent asked and
// no banner unless asked for, a press of a control not shown doing nothing,
// nothing but its own line on the terminal without a display, and F1 (sent
// by xdotool under Xvfb) opening how to play.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "GameBinary.h"
#include "TestWorld.h"
#include "engine/PrefStore.h"

namespace lumora {
namespace {

using testing::GameBinary;
using testing::TempDir;
namespace fs = std::filesystem;

std::optional<int> StoredInt(const fs::path& file, const std::string& key) {
    for (const auto& e : PrefStore::Parse(testing::ReadFile(file)).entries) {
        if (e.key == key && std::holds_alternative<int>(e.value)) return std::get<int>(e.value);
    }
    return std::nullopt;
}

// The window on SDL's dummy display, with no sound device, for `args`.
GameBinary Window(const fs::path& store, std::vector<std::string> args, std::vector<std::string> env = {}) {
    args.insert(args.begin(), {"--prefs", store.string()});
    env.insert(env.end(), {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy"});
    return GameBinary(args, {env, {}});
}

// The game's data with one line of app.cfg changed.
fs::path DataWith(const fs::path& folder, const std::string& from, const std::string& to) {
    fs::copy(LUMORA_DATA_DIR, folder, fs::copy_options::recursive);
    std::string text = testing::ReadFile(folder / "app.cfg");
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    std::ofstream(folder / "app.cfg", std::ios::binary | std::ios::trunc) << text;
    return folder;
}

// A first start: the game screen loads with no consent asked, and nothing of
// consent is stored; the phone's furniture, by option or by app.cfg, brings
// the consent panel back, and nothing loads until it is accepted.
TEST(DesktopWindow, AFirstStartAsksNoConsentUnlessThePhonesFurnitureIsAsked) {
    TempDir dir;
    const fs::path phoneData = DataWith(dir.path / "data", "window.phoneFurniture = false",
                                        "window.phoneFurniture = true");
    struct Case {
        const char* name;
        std::vector<std::string> args;
        std::vector<std::string> env;
        bool asked;
    };
    const std::vector<Case> cases{
        {"the window", {}, {}, false},
        {"--phone-furniture", {"--phone-furniture"}, {}, true},
        {"app.cfg", {}, {"LUMORA_DATA=" + phoneData.string()}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path store = dir.path / (std::string(c.name) + ".store");
        std::vector<std::string> args = c.args;
        args.insert(args.end(), {"--quit-after", "3"});
        GameBinary window = Window(store, args, c.env);
        ASSERT_EQ(window.Wait(30), 0) << window.err();
        EXPECT_EQ(StoredInt(store, "isAcceptedPrivacyPolicy"), c.asked ? std::optional(0) : std::nullopt);
        EXPECT_EQ(StoredInt(store, "currentGameMode").has_value(), !c.asked) << "the game screen loaded";
    }
}

// A scripted press of the consent's button, which the window does not show,
// does nothing, as a tap there would; the presses after it are played.
TEST(DesktopWindow, APressOfAControlNotShownDoesNothingAndTheNextOnesPlay) {
    TempDir dir;
    const fs::path store = dir.path / "p.store";
    GameBinary window = Window(store, {"--press", "PreloadScene_FirstStart_PrivacyPolicy.Button_AcceptPrivacyPolicy",
                                       "--press", "Canvas_MainMenu.Button_NewGame", "--press",
                                       "Canvas_Panel_NewGame.Button_Play_NewGame", "--quit-after", "4"});
    ASSERT_EQ(window.Wait(30), 0) << window.err();
    EXPECT_EQ(StoredInt(store, "currentLives"), 3) << "a new game started";
    EXPECT_EQ(StoredInt(store, "isAcceptedPrivacyPolicy"), std::nullopt);
}

// Before, SDL's Wayland library said "error: XDG_RUNTIME_DIR is invalid..."
// before the game's own line.
TEST(DesktopWindow, WithoutADisplayOnlyTheGamesOwnLineIsSaid) {
    TempDir dir;
    GameBinary window({"--prefs", (dir.path / "p.store").string()},
                      {{}, {"env", "-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "-u", "XDG_RUNTIME_DIR", "-u",
                            "SDL_VIDEODRIVER"}});
    EXPECT_EQ(window.Wait(30), 1);
    EXPECT_EQ(window.err(),
              "lumora: cannot open a window (no display to show it on); run with --headless to play without one\n");
}

// An X server of the test's own, on the display number it picks itself.
class Xvfb {
public:
    Xvfb() {
        int fds[2];
        if (::pipe(fds) != 0) return;
        pid_ = ::fork();
        if (pid_ == 0) {
            ::dup2(fds[1], STDOUT_FILENO);
            ::close(fds[0]);
            const int quiet = ::open("/dev/null", O_WRONLY);
            ::dup2(quiet, STDERR_FILENO);
            ::execlp("Xvfb", "Xvfb", "-displayfd", "1", "-screen", "0", "720x1280x24", "-nolisten", "tcp",
                     static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(fds[1]);
        // Xvfb writes the number and its newline apart, and dies if the
        // pipe is closed between them: read up to the newline.
        std::string number;
        pollfd wait{fds[0], POLLIN, 0};
        char c = 0;
        while (number.size() < 16 && ::poll(&wait, 1, 10000) == 1 && ::read(fds[0], &c, 1) == 1 && c != '\n') {
            number += c;
        }
        if (c == '\n' && !number.empty()) display_ = ":" + number;
        ::close(fds[0]);
    }
    ~Xvfb() {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGTERM);
        ::waitpid(pid_, nullptr, 0);
    }
    Xvfb(const Xvfb&) = delete;
    Xvfb& operator=(const Xvfb&) = delete;

    const std::string& display() const { return display_; }

private:
    pid_t pid_ = -1;
    std::string display_;
};

bool Installed(const char* program) {
    return std::system(("command -v " + std::string(program) + " >/dev/null 2>&1").c_str()) == 0;
}

// F1 opens how to play: only then can its Back be pressed, and the scripted
// presses after it (the options' sound switch) happen at all.
TEST(DesktopWindow, F1OpensHowToPlay) {
    if (!Installed("Xvfb") || !Installed("xdotool")) GTEST_SKIP() << "needs Xvfb and xdotool (scripts/setup.sh test)";
    for (const bool helpKey : {false, true}) {
        SCOPED_TRACE(helpKey ? "F1" : "no key");
        const Xvfb x;
        ASSERT_FALSE(x.display().empty()) << "Xvfb did not start";
        TempDir dir;
        const fs::path store = dir.path / "p.store";
        GameBinary window({"--prefs", store.string(), "--window", "540x960", "--quit-after", "10", "--press",
                           "Canvas_HowToPlay.Button_Back", "--press", "Canvas_MainMenu.Button_Options", "--press",
                           "Canvas_Options.Button_Sound_On_Off"},
                          {{"DISPLAY=" + x.display(), "SDL_AUDIODRIVER=dummy",
                            "LSAN_OPTIONS=suppressions=" LUMORA_TESTS_DIR "/x11-display.lsan.supp"},
                           {"env", "-u", "SDL_VIDEODRIVER"}});
        // The game screen is there once it has written its defaults (a busy
        // machine may take seconds to start a window under Xvfb); a window
        // that ended before says why.
        for (int i = 0; i < 800 && !StoredInt(store, "isSound") && !window.Wait(0.025); ++i) {
        }
        ASSERT_EQ(StoredInt(store, "isSound"), 1)
            << "exit status " << window.Wait(0).value_or(-1) << " (-1: still running)\n" << window.err();
        // Written as the game screen is built; it is the one shown a frame or two later.
        ::usleep(500000);
        if (helpKey) {
            const std::string key = "DISPLAY=" + x.display() +
                                    " timeout 20 xdotool search --sync --onlyvisible --name Lumora windowfocus --sync key F1";
            ASSERT_EQ(std::system(key.c_str()), 0);
        }
        ASSERT_EQ(window.Wait(30), 0) << window.err();
        EXPECT_EQ(StoredInt(store, "isSound"), helpKey ? 0 : 1);
    }
}

}  // namespace
}  // namespace lumora
