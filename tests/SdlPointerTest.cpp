// A mouse click in the window reaches the game as a finger's tap: SDL's
// window coordinates, measured in the renderer's output pixels, go through
// the session's letterbox onto the control under them, whatever the
// window's shape.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "Player.h"
#include "TestWorld.h"
#include "game/state/PrefKeys.h"
#include "engine/ScreenControls.h"
#include "backends/sdl/SdlInput.h"
#include "backends/sdl/SdlSession.h"
#include "backends/sdl/SdlWindow.h"

namespace lumora {
namespace {

using testing::TempDir;

// Starts SDL on its first call and hands later calls the same session. The dummy drivers have to
// be named before that, since SDL reads these variables when it starts its video and sound.
const SdlSession& Session() {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    static SdlSession session;
    return session;
}

void Click(Vec2 at) {
    // Only queues the press and the release; nothing reaches the game until the test polls them.
    // Fractions are cut off, so the point should lie well inside its target.
    for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
        SDL_Event event{};
        event.type = type;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.x = static_cast<int>(at.x);
        event.button.y = static_cast<int>(at.y);
        SDL_PushEvent(&event);
    }
}

TEST(SdlPointer, AClickOnTheConsentsAcceptStoresItAtEveryWindowShape) {
    ASSERT_TRUE(Session().ok()) << Session().error();
    for (const ScreenSize size : {ScreenSize{540, 960}, ScreenSize{720, 1280}, ScreenSize{960, 540},
                                  ScreenSize{500, 500}, ScreenSize{1080, 2340}}) {
        SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
        SdlWindow::Options options;
        options.width = size.width;
        options.height = size.height;
        options.software = true;
        std::string error;
        const std::unique_ptr<SdlWindow> window = SdlWindow::Open(options, error);
        ASSERT_TRUE(window) << error;
        TempDir dir;
        // A new store for each shape, or the acceptance saved for one window would satisfy the
        // check for the next.
        testing::Program program(dir.path / "p.store");
        program.session.SetScreen(window->OutputSize());
        SdlInput input(program.session, window.get());

        const auto accept = ScreenControls(program.scene(), program.engine.screen())
                                .RectOf("PreloadScene_FirstStart_PrivacyPolicy.Button_AcceptPrivacyPolicy");
        ASSERT_TRUE(accept);
        const Vec2 output = program.session.ToScreen({accept->x + accept->width / 2, accept->y + accept->height / 2});
        const ScreenSize drawn = window->OutputSize();
        int width = 0;
        int height = 0;
        // Output pixels and window coordinates can differ on a dense display: with 1080 output
        // pixels across a window 540 wide, output x 400 is window x 200.
        SDL_GetWindowSize(window->window(), &width, &height);
        // The window's own coordinates, as SDL reports a mouse in them.
        Click({output.x * static_cast<float>(width) / static_cast<float>(drawn.width),
               output.y * static_cast<float>(height) / static_cast<float>(drawn.height)});
        // Empties the queue, so that no event is left over for the next window, and only then runs
        // the frames.
        for (SDL_Event event; SDL_PollEvent(&event);) input.Handle(event);
        program.Frames(2);
        EXPECT_EQ(program.prefs().GetInt(keys::isAcceptedPrivacyPolicy), 1);
    }
}

}  // namespace
}  // namespace lumora
