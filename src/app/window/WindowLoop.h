#pragma once

#include <SDL.h>

#include <functional>

#include "app/window/FramePacer.h"
#include "app/window/WindowedOptions.h"
#include "engine/GameSession.h"
#include "backends/sdl/SdlInput.h"

namespace lumora {

class SdlWindow;
struct SdlPlatform;

// The game's loop in a window: the platform's events go to the game
// session, the session's frame step runs, and the loop waits out the rest
// of the frame at the application's frame rate. Closing the window quits the game
// (its quit callbacks run); losing focus or being minimised pauses it.
class WindowLoop {
public:
    WindowLoop(GameSession& session, SdlWindow& window, SdlPlatform& platform, const WindowedOptions& options);

    // Runs until the game quits; the process's exit status.
    int Run();
    // Work that can wait until the first frame is on screen.
    void AfterFirstFrame(std::function<void()> work) { afterFirstFrame_ = std::move(work); }

private:
    void HandleEvents();
    // The controllers read every frame while one is plugged in, else a
    // plugging looked for now and then (kControllerLookPeriod).
    void LookAtControllers();
    void HandleEvent(const SDL_Event& event);
    void HandleWindowEvent(const SDL_WindowEvent& event);
    void HandleKey(const SDL_Event& event);
    void UpdatePause();
    void ApplyVSync();
    void Pace();
    // After a frame that drew nothing, waits for input until the next due
    // time, then runs the frame that was due (see RestPlan).
    void Rest();
    double NextDueTime();
    double FramePeriod() const;
    void RunAfterFirstFrame();
    void FollowScript();
    void PrintStats() const;

    GameSession& session_;
    Engine& engine_;
    SdlWindow& window_;
    SdlPlatform& platform_;
    WindowedOptions options_;
    FramePacer pacer_;
    SdlInput sdlInput_;
    bool closing_ = false;
    bool focused_ = true;
    bool minimized_ = false;
    bool paused_ = false;
    bool screenshotAsked_ = false;
    int exitStatus_ = 0;
    double started_ = 0;
    double nextControllerLook_ = 0;  // wall time, as Now() reads it
    bool controllersPlugged_ = false;  // at the last look
    std::function<void()> afterFirstFrame_;

    struct Stats {
        std::uint64_t frames = 0;
        std::uint64_t drawn = 0;
        std::uint64_t rests = 0;
        double restSeconds = 0;
        double workSeconds = 0;
        double drawnWorkSeconds = 0;
        double longestWork = 0;
        double wallSeconds = 0;
        // From the end of the first second of game time, when loading is over.
        double steadyFrom = -1;
        std::uint64_t steadyFromFrame = 0;
    } stats_;
};

}  // namespace lumora
