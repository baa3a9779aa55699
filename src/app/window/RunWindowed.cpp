#include "app/window/RunWindowed.h"

#include <chrono>
#include <cstdio>

#include "app/window/DemoScene.h"
#include "app/window/WindowLoop.h"
#include "engine/GameSession.h"
#include "backends/sdl/SdlPlatform.h"
#include "backends/sdl/SdlSession.h"
#include "backends/sdl/SdlWindow.h"
#include "backends/sdl/WindowIcon.h"
#include "scenes/GameData.h"

namespace lumora {

namespace {

// The portrait reference resolution the game is laid out in.
constexpr ScreenSize kReferenceScreen{1080, 1920};

int NoDisplay(const std::string& reason) {
    std::fprintf(stderr, "lumora: cannot open a window (%s); run with --headless to play without one\n",
                 reason.c_str());
    return 1;
}

std::uint64_t SeedFor(const WindowedOptions& options) {
    if (options.seed != 0) return options.seed;
    return static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
           SDL_GetPerformanceCounter();
}

// Another game holds the store: said in one line, and shown in the window
// for a moment (never a dialog that waits for a click), then the run ends.
int AlreadyRunning(SdlWindow& window, SdlPlatform& platform, const WindowedOptions& options) {
    std::fprintf(stderr, "lumora: %s; close it first\n", platform.prefs.problem().c_str());
    GameSession session(platform.services(), 1, kReferenceScreen);
    session.engine().RegisterScene("AlreadyRunning", [](Scene&) {});
    session.engine().LoadSceneAsync("AlreadyRunning");
    platform.notice.Show("Lumora Quorbit is already running");
    WindowedOptions shown;
    shown.software = options.software;
    shown.quitAfter = SdlNotice::kShownFor;
    WindowLoop(session, window, platform, shown).Run();
    return 1;
}

}  // namespace

int RunWindowed(const WindowedOptions& options, const std::function<void(Engine&)>& setup) {
    // The quit signals are the programs' own (app/QuitSignals.h): they end
    // the loop at its next frame, SIGHUP as well.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SdlSession sdl;
    if (!sdl.ok()) return NoDisplay(sdl.error());

    // Installed, the pictures, sounds and fonts sit beside the program, not in the build's folders.
    const std::filesystem::path generated = GameData::GeneratedFolder();
    // The window's last place is kept beside the store.
    Log quiet;  // the store's own start says so if there is no folder for it
    const std::filesystem::path geometryFile =
        WindowGeometryFile(options.prefsFile.empty() ? SdlPlatform::DefaultPrefsFile(quiet) : options.prefsFile);
    Log windowLog([](const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); });

    SdlWindow::Options windowOptions;
    windowOptions.placement = WindowGeometry::Load(geometryFile, windowLog);
    windowOptions.width = options.windowWidth;
    windowOptions.height = options.windowHeight;
    windowOptions.software = options.software;
    const WindowIcon icon(generated / "icons" / "window.sheet", windowLog);
    windowOptions.icon = icon.surface();
    std::string error;
    const std::unique_ptr<SdlWindow> window = SdlWindow::Open(windowOptions, error);
    if (!window) return NoDisplay(error);

    SdlPlatform platform(window->renderer(), {options.prefsFile, options.language, generated,
                                              GameData::DefaultFolder() / "fonts"});
    if (platform.prefs.inUse()) return AlreadyRunning(*window, platform, options);
    GameSession session(platform.services(), SeedFor(options), kReferenceScreen);
    if (options.demo) {
        RegisterDemoScene(session.engine());
    } else if (setup) {
        setup(session.engine());
    }
    WindowLoop loop(session, *window, platform, options);
    loop.AfterFirstFrame([&] { sdl.StartGameControllers(); });
    const int status = loop.Run();
    window->Geometry().Save(geometryFile, windowLog);
    return status;
}

}  // namespace lumora
