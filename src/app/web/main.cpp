// Lumora Quorbit in a browser tab: the page downloads the data into /data
// and reads the store back from IndexedDB before this runs; the page's
// address gives the arguments (?args=--locale%20ru).
#include <emscripten.h>

#include <cstdio>
#include <string>
#include <vector>

#include "app/web/PageHook.h"
#include "app/web/WebGame.h"
#include "app/web/WebPlatform.h"
#include "app/options/ProgramOptions.h"
#include "engine/GameSession.h"
#include "backends/sdl/SdlSession.h"
#include "backends/sdl/SdlWindow.h"
#include "scenes/GameData.h"

namespace {

// The portrait reference resolution the game is laid out in.
constexpr lumora::ScreenSize kReferenceScreen{1080, 1920};
// The canvas's first size; the page's style then fits it to the viewport.
constexpr int kCanvasWidth = 540;
constexpr int kCanvasHeight = 960;

void StepGame(void* game) { static_cast<lumora::WebGame*>(game)->Step(); }

// The page shows `text` in place of the game: why it could not start, or
// what --help and --version print.
int Show(const std::string& text, int status) {
    std::fprintf(stderr, "lumora: %s\n", text.c_str());
    EM_ASM({ Module.lumoraFailed(UTF8ToString($0)); }, text.c_str());
    return status;
}

int Fail(const std::string& why) { return Show("The game could not start: " + why, 1); }

}  // namespace

int main(int argc, char** argv) {
    using namespace lumora;
    const ParsedOptions parsed = ParseOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.options) return parsed.error.empty() ? Show(parsed.output, parsed.exitStatus) : Fail(parsed.error);
    if (parsed.options->program != Program::Window) return Fail("the page runs the game itself, not --headless or --autoplay");
    const WindowedOptions& options = parsed.options->window;
    std::vector<std::string> errors;
    const auto data = GameData::Load(GameData::DefaultFolder(), errors);
    if (!data) {
        for (const std::string& e : errors) std::fprintf(stderr, "%s\n", e.c_str());
        return Fail("the game's data is incomplete");
    }

    // Everything lives on main's frame: the main loop below never returns.
    SdlSession sdl;
    if (!sdl.ok()) return Fail(sdl.error());
    SdlWindow::Options windowOptions;
    windowOptions.width = kCanvasWidth;
    windowOptions.height = kCanvasHeight;
    std::string error;
    const std::unique_ptr<SdlWindow> window = SdlWindow::Open(windowOptions, error);
    if (!window) return Fail(error);
    WebPlatform platform(window->renderer(), {options.language, GameData::GeneratedFolder(), GameData::DefaultFolder() / "fonts"});
    platform.audio.SetTracks(data->game.musicTracks);
    const std::uint64_t seed = options.seed != 0 ? options.seed : static_cast<std::uint64_t>(emscripten_get_now() * 1000);
    GameSession session(platform.services(), seed, kReferenceScreen);
    RegisterScreens(session.engine(), *data);
    WebGame game(session, *window, platform);
    // The browser's gamepads drive the game as the desktop's controllers do.
    game.AfterFirstFrame([&sdl] { sdl.StartGameControllers(); });
    ConnectPage(game);
    EM_ASM({ Module.lumoraStarted(); });
    emscripten_set_main_loop_arg(StepGame, &game, 0, 1);
    return 0;
}
