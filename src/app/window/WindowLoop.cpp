#include "app/window/WindowLoop.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

#include "app/window/HelpKey.h"
#include "app/window/RestPlan.h"
#include "app/QuitSignals.h"
#include "engine/Engine.h"
#include "backends/sdl/SdlEventWait.h"
#include "backends/sdl/SdlPlatform.h"
#include "backends/sdl/SdlWindow.h"

namespace lumora {

namespace {
// While minimised nothing is drawn; a few frames a second keep the game's
// clock and routines going without spending the battery.
constexpr int kMinimisedWaitMs = 100;
// Game time between two scripted presses: a panel's opening and a button's
// blink are over by then.
constexpr double kScriptedPressGap = 0.5;
// The frame rate held is counted from this much game time on: the first
// frames load the screens.
constexpr double kSteadyAfter = 1.0;
// With no controller plugged in, one is looked for this often (seconds of
// wall time): each look polls the system's devices twice, which a resting
// game's frames would otherwise pay for every frame.
constexpr double kControllerLookPeriod = 0.25;


double Now() {
    return static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency());
}
}  // namespace

WindowLoop::WindowLoop(GameSession& session, SdlWindow& window, SdlPlatform& platform, const WindowedOptions& options)
    : session_(session), engine_(session.engine()), window_(window), platform_(platform), options_(options),
      sdlInput_(session, &window) {
    session_.Script(options_.presses, kScriptedPressGap);
    ReadControllersInTheLoop();
    session_.AfterEachFrame([this] {
        RunAfterFirstFrame();
        FollowScript();
    });
}

int WindowLoop::Run() {
    started_ = Now();
    while (!engine_.HasQuit()) {
        HandleEvents();
        if (closing_ || quit_signals::Received()) {
            engine_.Quit();
            break;
        }
        const double dt = pacer_.Tick();
        ApplyVSync();
        const double before = Now();
        session_.RunFrame(dt);
        const double work = Now() - before;
        ++stats_.frames;
        stats_.workSeconds += work;
        if (platform_.renderer.presentedLastFrame()) {
            ++stats_.drawn;
            stats_.drawnWorkSeconds += work;
        }
        stats_.longestWork = std::max(stats_.longestWork, work);
        if (stats_.steadyFrom < 0 && engine_.time() >= kSteadyAfter) {
            stats_.steadyFrom = Now();
            stats_.steadyFromFrame = stats_.frames;
        }
        Pace();
        Rest();
    }
    stats_.wallSeconds = Now() - started_;
    if (options_.stats) PrintStats();
    return exitStatus_;
}

void WindowLoop::HandleEvents() {
    if (minimized_) SDL_WaitEventTimeout(nullptr, kMinimisedWaitMs);
    session_.SetScreen(window_.OutputSize());
    LookAtControllers();
    SDL_Event event;
    while (SDL_PollEvent(&event)) HandleEvent(event);
}

void WindowLoop::LookAtControllers() {
    const double now = Now();
    if (!controllersPlugged_ && now < nextControllerLook_) return;
    ReadControllers();
    // A plugging or an unplugging shows in the count once they are read.
    controllersPlugged_ = ControllersPlugged();
    nextControllerLook_ = now + kControllerLookPeriod;
}

void WindowLoop::HandleEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
        case SDL_APP_TERMINATING: closing_ = true; break;
        case SDL_APP_WILLENTERBACKGROUND: minimized_ = true; break;
        case SDL_APP_DIDENTERFOREGROUND: minimized_ = false; break;
        case SDL_WINDOWEVENT: HandleWindowEvent(event.window); break;
        case SDL_RENDER_TARGETS_RESET: platform_.renderer.Invalidate(); break;
        case SDL_RENDER_DEVICE_RESET: platform_.renderer.ReloadTextures(); break;
        case SDL_KEYDOWN: HandleKey(event); break;
        default: sdlInput_.Handle(event); break;
    }
    UpdatePause();
}

void WindowLoop::HandleWindowEvent(const SDL_WindowEvent& event) {
    if (event.windowID != window_.id()) return;
    switch (event.event) {
        case SDL_WINDOWEVENT_CLOSE: closing_ = true; break;
        case SDL_WINDOWEVENT_FOCUS_LOST: focused_ = false; break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: focused_ = true; break;
        case SDL_WINDOWEVENT_MINIMIZED: minimized_ = true; break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED: minimized_ = false; break;
        default: break;
    }
    // Any change of size or exposure needs the frame drawn again, changed or not.
    platform_.renderer.Invalidate();
}

void WindowLoop::HandleKey(const SDL_Event& event) {
    const SDL_Keycode key = event.key.keysym.sym;
    const bool alt = (event.key.keysym.mod & KMOD_ALT) != 0;
    if (key == SDLK_F11 || (alt && (key == SDLK_RETURN || key == SDLK_KP_ENTER))) {
        if (!event.key.repeat) window_.ToggleFullscreen();
        return;
    }
    if (key == SDLK_F1) {
        if (!event.key.repeat) OpenHowToPlay(engine_);
        return;
    }
    sdlInput_.Handle(event);
}

void WindowLoop::UpdatePause() {
    platform_.renderer.SetHidden(minimized_);
    const bool away = !focused_ || minimized_;
    if (away == paused_) return;
    paused_ = away;
    if (away) session_.PointerCancel();
    engine_.AppPause(away);
}

void WindowLoop::ApplyVSync() { window_.SetVSync(platform_.application.VSyncCount() > 0); }

void WindowLoop::Pace() {
    const int target = platform_.application.TargetFrameRate();
    if (target > 0) return pacer_.Wait(target);
    // Uncapped: a presented frame is paced by vertical sync, if on; a frame
    // not drawn would spin, so it waits a display refresh instead.
    if (!platform_.renderer.presentedLastFrame()) pacer_.Wait(window_.RefreshRate());
}

double WindowLoop::FramePeriod() const {
    const int target = platform_.application.TargetFrameRate();
    return 1.0 / (target > 0 ? target : window_.RefreshRate());
}

double WindowLoop::NextDueTime() {
    const double now = engine_.time();
    double due = std::min(session_.NextDueTime(), platform_.notice.NextChange(now));
    if (!options_.screenshot.empty()) due = std::min(due, std::max(options_.screenshotAfter, now));
    if (options_.quitAfter >= 0) due = std::min(due, std::max(options_.quitAfter, now));
    return due;
}

void WindowLoop::Rest() {
    // After a frame that drew the loop never rests (see RestPlan), so the
    // due time, a walk over every component, is not sought.
    if (engine_.HasQuit() || closing_ || platform_.renderer.presentedLastFrame()) return;
    const double rested = lumora::Rest(engine_.time(), NextDueTime(), FramePeriod(), [&](double seconds) {
        // Rounded up, so that the frame on waking reaches the due time.
        const auto ms = static_cast<int>(std::ceil(seconds * 1000));
        // A controller's press ends the rest within a frame period, as a frame would see it.
        const bool input = WaitForEvent(ms, static_cast<int>(std::ceil(FramePeriod() * 1000)));
        return Waited{pacer_.TakeRest(), input || quit_signals::Received()};
    });
    if (rested <= 0) return;
    ++stats_.rests;
    stats_.restSeconds += rested;
    // The frame that was due, or the time rested before an input: nothing
    // was due within it, so one step covers it, and the input then comes
    // in a frame of its own with an ordinary frame time.
    session_.RunFrame(rested);
    ++stats_.frames;
    if (platform_.renderer.presentedLastFrame()) ++stats_.drawn;
}

void WindowLoop::RunAfterFirstFrame() {
    if (afterFirstFrame_ && platform_.renderer.framesPresented() > 0) std::exchange(afterFirstFrame_, nullptr)();
}

void WindowLoop::FollowScript() {
    if (!options_.screenshot.empty()) {
        if (!screenshotAsked_ && engine_.time() >= options_.screenshotAfter) {
            platform_.renderer.CaptureNextFrame(options_.screenshot);
            screenshotAsked_ = true;
        }
        if (const auto captured = platform_.renderer.captured()) {
            exitStatus_ = *captured ? 0 : 1;
            engine_.Quit();
        }
    }
    if (options_.quitAfter >= 0 && engine_.time() >= options_.quitAfter) engine_.Quit();
}

void WindowLoop::PrintStats() const {
    std::printf("lumora: renderer: %s\n", window_.rendererChoice().reason.c_str());
    const auto frames = static_cast<double>(std::max<std::uint64_t>(stats_.frames, 1));
    const auto drawn = static_cast<double>(std::max<std::uint64_t>(stats_.drawn, 1));
    const auto skipped = static_cast<double>(std::max<std::uint64_t>(stats_.frames - stats_.drawn, 1));
    std::printf("lumora: %llu rests waiting for input, %.2f s in all\n", static_cast<unsigned long long>(stats_.rests),
                stats_.restSeconds);
    std::printf("lumora: %llu frames in %.2f s (%.1f a second), %llu drawn; frame work %.3f ms on average "
                "(drawn %.3f ms, not drawn %.3f ms), %.3f ms at most\n",
                static_cast<unsigned long long>(stats_.frames), stats_.wallSeconds, frames / stats_.wallSeconds,
                static_cast<unsigned long long>(stats_.drawn), stats_.workSeconds / frames * 1000,
                stats_.drawnWorkSeconds / drawn * 1000,
                (stats_.workSeconds - stats_.drawnWorkSeconds) / skipped * 1000, stats_.longestWork * 1000);
    if (stats_.steadyFrom < 0) return;
    const double steadySeconds = started_ + stats_.wallSeconds - stats_.steadyFrom;
    const auto steadyFrames = static_cast<double>(stats_.frames - stats_.steadyFromFrame);
    std::printf("lumora: after the first second, %.0f frames in %.2f s: %.2f a second against a target of %d\n",
                steadyFrames, steadySeconds, steadyFrames / steadySeconds, platform_.application.TargetFrameRate());
}

}  // namespace lumora
