#pragma once

#include <memory>
#include <optional>
#include <string>

#include "app/web/WebGame.h"
#include "app/web/WebPlatform.h"
#include "app/window/WindowedOptions.h"
#include "engine/GameSession.h"
#include "backends/sdl/SdlSession.h"
#include "backends/sdl/SdlWindow.h"
#include "scenes/GameData.h"

namespace lumora {

// The game's start in a browser tab, one step per task of the browser's:
// done at once, the start (the data, SDL, the window and its WebGL
// context, the renderer's pictures, the screens) is one long task in which
// a phone's browser paints nothing and takes no tap. Each step does what
// it did as part of the one start, in the same order; the browser has its
// turn between them. Once the game is made, its frames run one per
// animation frame (WebGame), and the loading screen stays until the first
// of them is on the canvas.
class WebStart {
public:
    explicit WebStart(const WindowedOptions& options) : options_(options) {}
    WebStart(const WebStart&) = delete;
    WebStart& operator=(const WebStart&) = delete;

    // Runs the start's next step, or, once the game is made, its frame.
    void Step();

    // The page shows `text` in place of the game: why it could not start,
    // or what --help and --version print.
    static int Show(const std::string& text, int status);
    static int Fail(const std::string& why) { return Show("The game could not start: " + why, 1); }

private:
    // Each step; false when the game cannot start (the page says why).
    bool LoadData();
    bool StartSdl();
    bool OpenWindow();
    bool MakePlatform();
    bool MakeGame();

    WindowedOptions options_;
    int done_ = 0;  // steps done
    std::optional<GameData> data_;
    std::optional<SdlSession> sdl_;
    std::unique_ptr<SdlWindow> window_;
    std::optional<WebPlatform> platform_;
    std::optional<GameSession> session_;
    std::optional<WebGame> game_;
};

}  // namespace lumora
