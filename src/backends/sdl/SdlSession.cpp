#include "backends/sdl/SdlSession.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdlib>
#include <optional>
#include <string>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace lumora {

namespace {

// An environment variable set for as long as this lives, then put back as it was.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        setenv(name, value, 1);
    }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;
    ~ScopedVariable() {
        if (old_) {
            setenv(name_, old_->c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }

private:
    const char* name_;
    std::optional<std::string> old_;
};

bool StartVideo() {
#if defined(__linux__) && !defined(__ANDROID__)
    // SDL opens an X input method, for which libX11 parses the locale's
    // whole table of compose sequences: milliseconds of start-up for text
    // input the game never takes. Only SDL's start sees the empty table;
    // the programs the game launches (a browser for a link) get the usual.
    const ScopedVariable noCompose("XCOMPOSEFILE", "/dev/null");
#endif
    return SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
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
    // With no display SDL falls back to a driver that shows nothing; a
    // window nobody can see is no window, unless that driver was asked for.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if ((driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER")) {
        error_ = "no display to show it on";
        return;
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
