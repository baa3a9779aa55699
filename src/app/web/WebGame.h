#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include <SDL.h>

#include "app/driver/DriverEvents.h"
#include "engine/GameSession.h"
#include "engine/Types.h"
#include "backends/sdl/SdlInput.h"
#include "engine/widgets/UiRect.h"

namespace lumora {

class GameObject;
class SdlWindow;
struct WebPlatform;

// The game in a browser tab. The browser calls Step once per animation
// frame; a game frame runs when the game's frame-rate target says one is
// due, so the browser has its turn between frames. A hidden tab gets no
// animation frames, so the page reports hiding and showing (SetHidden),
// which pauses the game and commits the store. It also answers the page's
// test hook: the driver's queries, and where a control is on the page.
class WebGame {
public:
    WebGame(GameSession& session, SdlWindow& window, WebPlatform& platform);

    void Step();
    // Work that waits until the first frame is on screen.
    void AfterFirstFrame(std::function<void()> then) { afterFirstFrame_ = std::move(then); }
    void SetHidden(bool hidden);
    // The browser's back button: the game's back key.
    void BackKey() { session_.BackKey(); }
    void SharedToClipboard(bool copied);

    // A driver query's JSON, or {"error": ...}.
    std::string Query(const std::string& line);
    // [x, y, width, height] in the canvas's pixels of the control bound to
    // `target`, or of a board cell ("cell X Y"), or of the notice's band
    // while it shows ("notice"); "null" when not on screen.
    std::string Rect(const std::string& target);
    // Frame figures for the page's benchmark and test, as JSON: the frame
    // number, frames, their mean and longest work since the last reset (the
    // first frame of all left out), when the first frame was presented, and
    // whether the game is at rest as the driver's `settle` means it, the
    // music streaming and the last notice shown.
    std::string Stats();
    // Starts the frame figures afresh (the first presented frame is kept).
    void ResetStats() { stats_ = FrameStats{}; }

private:
    void HandleEvents();
    void RunFrame(double now);
    void Collect();
    std::optional<ScreenRect> PlaceOf(const GameObject& object) const;
    void Finish();
    void FollowLanguage();
    static std::string RectJson(const ScreenRect& r);

    GameSession& session_;
    Engine& engine_;
    SdlWindow& window_;
    WebPlatform& platform_;
    SdlInput sdlInput_;
    DriverEvents events_;
    std::size_t soundsSeen_ = 0, openedSeen_ = 0, sharedSeen_ = 0, scenesSeen_ = 0;
    bool bannerSeen_ = false;
    // The language the page's <html lang> was last given (the store's code).
    std::string pageLanguage_ = "EN";
    bool hidden_ = false;
    bool finished_ = false;
    double lastFrame_ = -1;
    double dueAt_ = 0;

    struct FrameStats {
        std::uint64_t frames = 0;
        double workMs = 0;
        double longestMs = 0;
    } stats_;
    std::function<void()> afterFirstFrame_;
    bool firstFrameRun_ = false;
    // Milliseconds from the page's navigation to the end of the first frame presented.
    double firstPresentedAt_ = -1;
};

}  // namespace lumora
