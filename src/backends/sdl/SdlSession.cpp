#include "backends/sdl/SdlSession.h"

#include "engine/ScopedEnvironment.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <sys/stat.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <utility>

#ifdef __GLIBC__
#include <malloc.h>
#endif
#if defined(__linux__) && !defined(__ANDROID__)
#include <sys/stat.h>
#endif

namespace lumora {

namespace {

#if defined(__linux__) && !defined(__ANDROID__)
bool Given(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

// Whether a Wayland display could be reached at all: its socket is an
// absolute WAYLAND_DISPLAY or lies in the runtime folder. Without either,
// Wayland's library says so on the terminal when SDL tries it.
bool WaylandReachable() {
    const char* display = std::getenv("WAYLAND_DISPLAY");
    if (display && display[0] == '/') return true;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    struct stat folder {};
    return runtime && runtime[0] == '/' && ::stat(runtime, &folder) == 0 && S_ISDIR(folder.st_mode);
}

// Whether the desktop runs a session bus: one named, or the user's own at
// its usual place.
bool SessionBusRuns() {
    const char* named = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    if (named && *named) return true;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    struct stat bus {};
    return runtime && *runtime && ::stat((std::string(runtime) + "/bus").c_str(), &bus) == 0 && S_ISSOCK(bus.st_mode);
}
#endif

// SDL's video on `driver`, or on the first driver that starts when none is named.
bool StartVideo(const char* driver = nullptr) {
#if defined(__linux__) && !defined(__ANDROID__)
    // SDL opens an X input method, for which libX11 parses the locale's
    // whole table of compose sequences: milliseconds of start-up for text
    // input the game never takes. Only SDL's start sees the empty table;
    // the programs the game launches (a browser for a link) get the usual.
    const ScopedEnvironment noCompose("XCOMPOSEFILE", "/dev/null");
    // Without a session bus libdbus would launch one for SDL (dbus-launch,
    // which grabs the X server and writes under HOME) and leave it running
    // after the game. SDL asks once, at its start, and goes without when
    // there is none.
    std::optional<ScopedEnvironment> noBus;
    if (!SessionBusRuns()) noBus.emplace("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    // SDL's own order without Wayland, which cannot be there; the game's
    // one line then says why no window opens.
    if (!driver && !Given("SDL_VIDEODRIVER") && !WaylandReachable()) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm,offscreen");
    }
#endif
    if (driver) return SDL_VideoInit(driver) == 0;
    return SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
}

bool ShowsNothing(const char* driver) {
    const std::string name = driver ? driver : "";
    return name == "offscreen" || name == "dummy";
}

// The driver of the display the session names, as SDL prefers them; none
// when it names no display.
const char* NamedDisplayDriver() {
#if defined(__linux__) && !defined(__ANDROID__)
    for (const auto& [variable, driver] : {std::pair{"DISPLAY", "x11"}, std::pair{"WAYLAND_DISPLAY", "wayland"}}) {
        const char* value = std::getenv(variable);
        if (value && *value) return driver;
    }
#endif
    return nullptr;
}

}  // namespace

SdlSession::SdlSession() {
#ifdef __GLIBC__
    // Surfaces and textures come and go with every resize. A fixed threshold
    // keeps each big one in memory of its own, returned the moment it is
    // freed; glibc would otherwise raise the threshold after the first such
    // free and let later ones fragment the heap.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
    // Taps and clicks both arrive as mouse events; finger events would
    // deliver every touch twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    // The game is laid out for portrait; Windows draws it at the display's
    // real pixels rather than blurring a scaled-up window.
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "Portrait PortraitUpsideDown");
    SDL_SetHint(SDL_HINT_WINDOWS_DPI_AWARENESS, "permonitorv2");
    video_ = StartVideo();
    if (!video_) {
        error_ = SDL_GetError();
        return;
    }
    // When the display's own driver does not start SDL falls back to one
    // that shows nothing, and a window nobody can see is no window, unless
    // that driver was asked for. A display the session names is asked for
    // by name once more, so that the window opens whenever the display is
    // there, and otherwise says why it is not.
    if (ShowsNothing(SDL_GetCurrentVideoDriver()) && !SDL_getenv("SDL_VIDEODRIVER")) {
        const char* named = NamedDisplayDriver();
        if (named) SDL_VideoQuit();
        if (!named || !StartVideo(named)) {
            error_ = "no display to show it on";
            if (named) error_ += std::string(" (") + SDL_GetError() + ")";
            return;
        }
    }
    fonts_ = TTF_Init() == 0;
    if (!fonts_) {
        error_ = std::string("fonts: ") + TTF_GetError();
        return;
    }
}

void SdlSession::StartGameControllers() {
    // Game controllers are welcome, never required.
    if (ok() && !controllers_) controllers_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
}

SdlSession::~SdlSession() {
    if (fonts_) TTF_Quit();
    if (video_) SDL_Quit();
}

}  // namespace lumora
