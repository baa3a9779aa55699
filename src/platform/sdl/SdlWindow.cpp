/*
 * Opens the game's window with its renderer and answers questions about size, placement and
 * display. Open settles the size and position, creates the window, then tries an accelerated
 * renderer before a software one; on failure it returns null with the reason in `error`. While the
 * window is full screen, windowed_ holds its former geometry, so Geometry keeps giving the
 * placement to return to. Pointer positions go through ToOutputPixels, because window units and
 * output pixels can differ.
 */
#include "platform/sdl/SdlWindow.h"

#include <algorithm>

#include <SDL_image.h>

namespace lumora {

namespace {

constexpr float kDesktopShare = 0.9f;  // of the usable height
constexpr int kAspectWide = 9;
constexpr int kAspectTall = 16;
constexpr int kFallbackWidth = 540;
constexpr int kFallbackHeight = 960;
constexpr int kFallbackRefresh = 60;

// Takes 90% of the usable height at 9:16, then shrinks to the width if that is the tighter side. A
// usable area of 1920x1040 gives 526x936; one of 400x1000 would give 506x900, so it becomes
// 360x640.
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
    return {width, height};
}

// Whether a window there would show at least a corner a player can grab.
bool OnADisplay(const WindowGeometry& g) {
    constexpr int kGrab = 64;
    const SDL_Rect window{g.x, g.y, g.width, g.height};
    // If the displays cannot be counted the loop does not run and the answer is false, which leads
    // Open to centre the window.
    for (int display = 0; display < SDL_GetNumVideoDisplays(); ++display) {
        SDL_Rect bounds{};
        SDL_Rect overlap{};
        // The overlap must reach 64 both ways: a window 540 wide at x = -500 shows only 40 on a
        // display starting at 0 and does not count.
        if (SDL_GetDisplayBounds(display, &bounds) == 0 && SDL_IntersectRect(&window, &bounds, &overlap) &&
            overlap.w >= kGrab && overlap.h >= kGrab) {
            return true;
        }
    }
    return false;
}

void SetIcon(SDL_Window* window, const std::filesystem::path& icon) {
    // The icon is optional: without a readable file the window opens all the same.
    if (icon.empty() || !std::filesystem::exists(icon)) return;
    if (SdlHandle<SDL_Surface> picture(IMG_Load(icon.string().c_str())); picture) {
        SDL_SetWindowIcon(window, picture.get());
    }
}

}  // namespace

std::unique_ptr<SdlWindow> SdlWindow::Open(const Options& options, std::string& error) {
    // Both sides must be positive; one alone is ignored.
    const bool sizeGiven = options.width > 0 && options.height > 0;
    const std::optional<WindowGeometry>& last = options.placement;
    const SDL_Point size = sizeGiven ? SDL_Point{options.width, options.height}
                           : last    ? SDL_Point{last->width, last->height}
                                     : DefaultSize();
    SDL_Point at{static_cast<int>(SDL_WINDOWPOS_CENTERED), static_cast<int>(SDL_WINDOWPOS_CENTERED)};
    // The remembered position is tested with the size about to be used, and given up for the
    // centre if it lies off the displays, as after a monitor is unplugged.
    if (last && OnADisplay({last->x, last->y, size.x, size.y})) at = {last->x, last->y};
#ifdef __ANDROID__
    // A phone gives the game its whole screen.
    const Uint32 flags = SDL_WINDOW_FULLSCREEN | SDL_WINDOW_ALLOW_HIGHDPI;
#else
    const Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
#endif
    SdlHandle<SDL_Window> window(
        SDL_CreateWindow(options.title.c_str(), at.x, at.y, size.x, size.y, flags));
    if (!window) {
        error = SDL_GetError();
        return nullptr;
    }
    SetIcon(window.get(), options.icon);
    const Uint32 vsync = options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
    SdlHandle<SDL_Renderer> renderer;
    if (!options.software) {
        const Uint32 accelerated = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE | vsync;
        renderer.reset(SDL_CreateRenderer(window.get(), -1, accelerated));
    }
    // Reached both when software drawing was asked for and when the accelerated renderer could not
    // be made.
    if (!renderer) {
        renderer.reset(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE));
    }
    if (!renderer) {
        error = SDL_GetError();
        // The window's handle closes it on this return.
        return nullptr;
    }
    return std::make_unique<SdlWindow>(std::move(window), std::move(renderer), options.vsync);
}

SdlWindow::SdlWindow(SdlHandle<SDL_Window> window, SdlHandle<SDL_Renderer> renderer, bool vsync)
    : window_(std::move(window)), renderer_(std::move(renderer)), vsync_(vsync) {}

void SdlWindow::ToggleFullscreen() {
    const bool full = (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    // Must be read before the switch, since afterwards SDL reports the full-screen size.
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
    // The flag changes only on success, so after a refusal the same request is tried again.
    if (SDL_RenderSetVSync(renderer_.get(), on ? 1 : 0) == 0) vsync_ = on;
}

Vec2 SdlWindow::ToOutputPixels(int x, int y) const {
    int windowW = 1;
    int windowH = 1;
    int outputW = 1;
    int outputH = 1;
    SDL_GetWindowSize(window_.get(), &windowW, &windowH);
    SDL_GetRendererOutputSize(renderer_.get(), &outputW, &outputH);
    // In a window 540 units wide with an output of 1080 pixels, x = 100 becomes 200. The lower
    // bound of 1 prevents division by zero.
    return {static_cast<float>(x) * static_cast<float>(outputW) / static_cast<float>(std::max(windowW, 1)),
            static_cast<float>(y) * static_cast<float>(outputH) / static_cast<float>(std::max(windowH, 1))};
}

int SdlWindow::RefreshRate() const {
    SDL_DisplayMode mode{};
    const int display = SDL_GetWindowDisplayIndex(window_.get());
    // SDL gives a rate of 0 when it is unknown, so that counts as a failure too and the caller
    // gets a positive rate.
    if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0 || mode.refresh_rate <= 0) {
        return kFallbackRefresh;
    }
    return mode.refresh_rate;
}

}  // namespace lumora
