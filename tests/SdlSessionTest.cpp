// SDL's start: it opens the display the session names or says why not,
// and leaves nothing running after the game.
#include <SDL.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <fstream>

#include "TestWorld.h"
#include "backends/sdl/SdlSession.h"

namespace lumora {
namespace {

using testing::TempDir;

// Page faults of the child processes this one has waited for: a child that
// ran at all, even one whose program was not found, adds some.
long ChildFaults() {
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    return usage.ru_minflt + usage.ru_majflt;
}

// Without a session bus libdbus ran dbus-launch for SDL, which left a
// dbus-daemon running after the game, wrote under HOME and grabbed the X
// server while the game opened its display.
TEST(SdlSession, StartsNoSessionBusWhenTheDesktopRunsNone) {
    TempDir dir;
    // A dbus-launch found first on the PATH, that says it ran. libdbus runs
    // the system's own when one is installed and looks on the PATH only when
    // none is, so the processes it waited for are counted as well.
    const auto bin = dir.path / "bin";
    std::filesystem::create_directory(bin);
    const auto ran = dir.path / "dbus-launch-ran";
    std::ofstream(bin / "dbus-launch") << "#!/bin/sh\necho \"$@\" >> '" << ran.string() << "'\nexit 1\n";
    ASSERT_EQ(::chmod((bin / "dbus-launch").c_str(), 0755), 0);
    const ScopedEnvironment path("PATH", bin.string() + ":" + std::getenv("PATH"));
    const ScopedEnvironment address("DBUS_SESSION_BUS_ADDRESS", std::nullopt);
    const ScopedEnvironment runtime("XDG_RUNTIME_DIR", dir.path.string());  // with no bus in it
    // libdbus launches a bus only for an X display; none need be there.
    const ScopedEnvironment display("DISPLAY", ":4242");
    const ScopedEnvironment video("SDL_VIDEODRIVER", "dummy");
    const ScopedEnvironment audio("SDL_AUDIODRIVER", "dummy");
    const long faultsBefore = ChildFaults();
    {
        const SdlSession session;
        ASSERT_TRUE(session.ok()) << session.error();
        // The sound's thread asks for its priority through D-Bus too.
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
        SDL_AudioSpec want{};
        want.freq = 44100;
        want.format = AUDIO_S16SYS;
        want.channels = 2;
        want.samples = 1024;
        const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
        ASSERT_NE(device, 0u) << SDL_GetError();
        SDL_PauseAudioDevice(device, 0);
        SDL_Delay(50);
        SDL_CloseAudioDevice(device);
    }
    EXPECT_FALSE(std::filesystem::exists(ran)) << testing::ReadFile(ran);
    EXPECT_EQ(ChildFaults(), faultsBefore) << "a program ran while SDL started";
    EXPECT_EQ(std::getenv("DBUS_SESSION_BUS_ADDRESS"), nullptr) << "the programs the game launches find none named";
}

// When the display's own driver does not start SDL falls back to one that
// shows nothing; the display named is then asked for by name, and its own
// reason told.
TEST(SdlSession, ADisplayNamedButNotThereIsAskedForByNameAndSaysWhy) {
    TempDir dir;
    const ScopedEnvironment display("DISPLAY", ":4242");  // no server
    const ScopedEnvironment wayland("WAYLAND_DISPLAY", std::nullopt);
    const ScopedEnvironment runtime("XDG_RUNTIME_DIR", dir.path.string());  // nor a Wayland display by default
    const ScopedEnvironment video("SDL_VIDEODRIVER", std::nullopt);
    const SdlSession session;
    EXPECT_FALSE(session.ok());
    EXPECT_EQ(session.error(), "no display to show it on (x11 not available)");
}

}  // namespace
}  // namespace lumora
