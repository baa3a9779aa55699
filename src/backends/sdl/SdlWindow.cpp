#include "backends/sdl/SdlWindow.h"

#include <algorithm>
#include <optional>


namespace lumora {

namespace {

constexpr float kDesktopShare = 0.9f;  // of the usable height
constexpr int kAspectWide = 9;
constexpr int kAspectTall = 16;
constexpr int kFallbackWidth = 540;
constexpr int kFallbackHeight = 960;
constexpr int kFallbackRefresh = 60;

SDL_Point DefaultSize() {
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.h <= 0) return {kFallbackWidth, kFallbackHeight};
    int height = static_cast<int>(static_cast<float>(usable.h) * kDesktopShare);
    int width = height * kAspectWide / kAspectTall;
    const int maxWidth = static_cast<int>(static_cast<float>(usable.w) * kDesktopShare);
    if (width > maxWidth) {
        width = maxWidth;
        height = width * kAspectTall / kAspectWide;
    }
    return {std::max(width, WindowBounds::kMinWidth), std::max(height, WindowBounds::kMinHeight)};
}

// The display on which a window there would show at least a corner a
// player can grab; none when there is no such display.
std::optional<int> DisplayShowing(const WindowGeometry& g) {
    constexpr int kGrab = 64;
    const SDL_Rect window{g.x, g.y, g.width, g.height};
    for (int display = 0; display < SDL_GetNumVideoDisplays(); ++display) {
        SDL_Rect bounds{};
        SDL_Rect overlap{};
        if (SDL_GetDisplayBounds(display, &bounds) == 0 && SDL_IntersectRect(&window, &bounds, &overlap) &&
            overlap.w >= kGrab && overlap.h >= kGrab) {
            return display;
        }
    }
    return std::nullopt;
}

// The last run's place, no larger than the usable area of the display it
// opens on (the first display when it is on none, as it is then centred there).
WindowGeometry WithinItsDisplay(const WindowGeometry& last) {
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(DisplayShowing(last).value_or(0), &usable) != 0) return last;
    return last.SizedWithin({usable.x, usable.y, usable.w, usable.h});
}

Uint32 WindowFlags(bool opengl) {
#ifdef __ANDROID__
    // A phone gives the game its whole screen.
    Uint32 flags = SDL_WINDOW_FULLSCREEN | SDL_WINDOW_ALLOW_HIGHDPI;
#else
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
#endif
#if (defined(__linux__) && !defined(__ANDROID__)) || defined(__EMSCRIPTEN__)
    // The OpenGL renderer needs an OpenGL window; asking for it at once
    // spares SDL making the window a second time (in a browser, the canvas too).
    if (opengl) flags |= SDL_WINDOW_OPENGL;
#else
    (void)opengl;
#endif
    return flags;
}

// The name of the OpenGL renderer the current context runs on.
std::string GlRendererName() {
    using GetString = const unsigned char* (*)(unsigned int);
    constexpr unsigned int kGlRenderer = 0x1F01;
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = getString ? getString(kGlRenderer) : nullptr;
    return name ? reinterpret_cast<const char*>(name) : "";
}

SdlHandle<SDL_Renderer> HardwareRenderer(SDL_Window* window, bool vsync, RendererChoice& choice) {
    const Uint32 flags = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE | (vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    SdlHandle<SDL_Renderer> renderer(SDL_CreateRenderer(window, -1, flags));
    if (!renderer) {
        choice = {false, std::string("software: no accelerated renderer (") + SDL_GetError() + ")"};
        return nullptr;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer.get(), &info);
    if (info.name && std::string(info.name).starts_with("opengl")) {
        // A device node was found, yet the driver may still rasterise in
        // software: then the software renderer is the lighter of the two.
        const std::string name = GlRendererName();
        if (IsSoftwareRasteriser(name)) {
            choice = {false, "software: OpenGL runs on " + name};
            return nullptr;
        }
        choice.reason = "OpenGL on " + name;
    }
    return renderer;
}

}  // namespace

std::unique_ptr<SdlWindow> SdlWindow::Open(const Options& options, std::string& error) {
    const bool sizeGiven = options.width > 0 && options.height > 0;
    std::optional<WindowGeometry> last = options.placement;
    if (last && !sizeGiven) last = WithinItsDisplay(*last);
    const SDL_Point size = sizeGiven ? SDL_Point{options.width, options.height}
                           : last    ? SDL_Point{last->width, last->height}
                                     : DefaultSize();
    SDL_Point at{static_cast<int>(SDL_WINDOWPOS_CENTERED), static_cast<int>(SDL_WINDOWPOS_CENTERED)};
    if (last && DisplayShowing({last->x, last->y, size.x, size.y})) at = {last->x, last->y};
    RendererChoice choice = ChooseRenderer(options.software);
    // The software renderer's window surface goes straight to the display,
    // not through an OpenGL texture (SDL's default on X11).
    if (!choice.hardware) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SdlHandle<SDL_Window> window(SDL_CreateWindow(options.title.c_str(), at.x, at.y, size.x, size.y,
                                                  WindowFlags(choice.hardware)));
    if (!window) {
        error = SDL_GetError();
        return nullptr;
    }
    SDL_SetWindowMinimumSize(window.get(), WindowBounds::kMinWidth, WindowBounds::kMinHeight);
    if (options.icon) SDL_SetWindowIcon(window.get(), options.icon);
    SdlHandle<SDL_Renderer> renderer;
    if (choice.hardware) renderer = HardwareRenderer(window.get(), options.vsync, choice);
    if (!renderer) {
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        renderer.reset(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE));
    }
    if (!renderer) {
        error = SDL_GetError();
        return nullptr;
    }
    return std::make_unique<SdlWindow>(std::move(window), std::move(renderer), options.vsync, std::move(choice));
}

SdlWindow::SdlWindow(SdlHandle<SDL_Window> window, SdlHandle<SDL_Renderer> renderer, bool vsync,
                     RendererChoice choice)
    : window_(std::move(window)), renderer_(std::move(renderer)), vsync_(vsync), choice_(std::move(choice)) {}

void SdlWindow::ToggleFullscreen() {
    const bool full = (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    if (!full) windowed_ = Geometry();
    SDL_SetWindowFullscreen(window_.get(), full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    if (full) windowed_.reset();
}

WindowGeometry SdlWindow::Geometry() const {
    if (windowed_) return *windowed_;
    WindowGeometry g;
    SDL_GetWindowPosition(window_.get(), &g.x, &g.y);
    SDL_GetWindowSize(window_.get(), &g.width, &g.height);
    return g;
}

void SdlWindow::SetVSync(bool on) {
    if (on == vsync_) return;
    if (SDL_RenderSetVSync(renderer_.get(), on ? 1 : 0) == 0) vsync_ = on;
}

Vec2 SdlWindow::ToOutputPixels(int x, int y) const {
    int windowW = 1;
    int windowH = 1;
    int outputW = 1;
    int outputH = 1;
    SDL_GetWindowSize(window_.get(), &windowW, &windowH);
    SDL_GetRendererOutputSize(renderer_.get(), &outputW, &outputH);
    return {static_cast<float>(x) * static_cast<float>(outputW) / static_cast<float>(std::max(windowW, 1)),
            static_cast<float>(y) * static_cast<float>(outputH) / static_cast<float>(std::max(windowH, 1))};
}

ScreenSize SdlWindow::OutputSize() const {
    ScreenSize size{1, 1};
    SDL_GetRendererOutputSize(renderer_.get(), &size.width, &size.height);
    return size;
}

int SdlWindow::RefreshRate() const {
    SDL_DisplayMode mode{};
    const int display = SDL_GetWindowDisplayIndex(window_.get());
    if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0 || mode.refresh_rate <= 0) {
        return kFallbackRefresh;
    }
    return mode.refresh_rate;
}

}  // namespace lumora
