#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/Engine.h"
#include "engine/Types.h"
#include "backends/sdl/SdlHandle.h"
#include "backends/sdl/SdlRendererChoice.h"
#include "backends/sdl/WindowGeometry.h"

namespace lumora {

// The game's window and its SDL renderer: resizable, portrait by default
// and sized to fit the desktop, drawn at the display's real pixel density.
// The window is made once, already fit for the renderer chosen (SDL would
// otherwise make it again for OpenGL), and the software renderer draws
// into the window's own surface, never through an OpenGL framebuffer.
// F11 and Alt+Enter switch full screen (the loop calls ToggleFullscreen).
// It opens where the player last left it, when that is on a display.
class SdlWindow {
public:
    struct Options {
        std::string title = "Lumora Quorbit";
        int width = 0;  // 0: the placement's, else fit the desktop's usable height at 9:16
        int height = 0;
        bool vsync = true;
        bool software = false;  // the software renderer, whatever the machine
        SDL_Surface* icon = nullptr;  // the caller's, decoded once
        std::optional<WindowGeometry> placement;  // the last run's; its size yields to width and height
    };

    // The window, or null with `error` set when none can be opened.
    static std::unique_ptr<SdlWindow> Open(const Options& options, std::string& error);

    SdlWindow(SdlHandle<SDL_Window> window, SdlHandle<SDL_Renderer> renderer, bool vsync, RendererChoice choice);

    SDL_Window* window() const { return window_.get(); }
    SDL_Renderer* renderer() const { return renderer_.get(); }
    Uint32 id() const { return SDL_GetWindowID(window_.get()); }
    // The renderer chosen and why, as --stats prints it.
    const RendererChoice& rendererChoice() const { return choice_; }

    void ToggleFullscreen();
    // The window's place and size; in full screen, those it will return to.
    WindowGeometry Geometry() const;
    bool vsync() const { return vsync_; }
    void SetVSync(bool on);
    // A point in window coordinates (as mouse events give it) in output pixels.
    Vec2 ToOutputPixels(int x, int y) const;
    // The renderer's output in pixels, into which the game is letterboxed.
    ScreenSize OutputSize() const;
    // The display's refresh rate, 60 when it is not known.
    int RefreshRate() const;

private:
    SdlHandle<SDL_Window> window_;
    SdlHandle<SDL_Renderer> renderer_;
    bool vsync_;
    RendererChoice choice_;
    std::optional<WindowGeometry> windowed_;  // kept while in full screen
};

}  // namespace lumora
