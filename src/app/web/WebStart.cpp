#include "app/web/WebStart.h"

#include <emscripten.h>

#include <cstdint>
#include <cstdio>
#include <vector>

#include "app/web/PageHook.h"

namespace lumora {

namespace {

// The portrait reference resolution the game is laid out in.
constexpr ScreenSize kReferenceScreen{1080, 1920};
// The canvas's first size; the page's style then fits it to the viewport.
constexpr int kCanvasWidth = 540;
constexpr int kCanvasHeight = 960;

}  // namespace

int WebStart::Show(const std::string& text, int status) {
    std::fprintf(stderr, "lumora: %s\n", text.c_str());
    EM_ASM({ Module.lumoraFailed(UTF8ToString($0)); }, text.c_str());
    return status;
}

void WebStart::Step() {
    if (game_) {
        game_->Step();
        return;
    }
    using StepOf = bool (WebStart::*)();
    static constexpr StepOf kSteps[] = {&WebStart::LoadData, &WebStart::StartSdl, &WebStart::OpenWindow,
                                        &WebStart::MakePlatform, &WebStart::MakeGame};
    if (!(this->*kSteps[done_++])()) {
        emscripten_cancel_main_loop();
        return;
    }
    // The start's steps follow one another as soon as the browser lets
    // them; the game's frames keep to the display's.
    if (game_) emscripten_set_main_loop_timing(EM_TIMING_RAF, 1);
}

bool WebStart::LoadData() {
    std::vector<std::string> errors;
    data_ = GameData::Load(GameData::DefaultFolder(), errors);
    if (data_) return true;
    for (const std::string& e : errors) std::fprintf(stderr, "%s\n", e.c_str());
    Fail("the game's data is incomplete");
    return false;
}

bool WebStart::StartSdl() {
    sdl_.emplace();
    if (sdl_->ok()) return true;
    Fail(sdl_->error());
    return false;
}

bool WebStart::OpenWindow() {
    SdlWindow::Options windowOptions;
    windowOptions.width = kCanvasWidth;
    windowOptions.height = kCanvasHeight;
    std::string error;
    window_ = SdlWindow::Open(windowOptions, error);
    if (window_) return true;
    Fail(error);
    return false;
}

bool WebStart::MakePlatform() {
    platform_.emplace(window_->renderer(),
                      WebPlatform::Options{options_.language, GameData::GeneratedFolder(), GameData::DefaultFolder() / "fonts"});
    platform_->audio.SetTracks(data_->game.musicTracks);
    return true;
}

bool WebStart::MakeGame() {
    const std::uint64_t seed =
        options_.seed != 0 ? options_.seed : static_cast<std::uint64_t>(emscripten_get_now() * 1000);
    session_.emplace(platform_->services(), seed, kReferenceScreen);
    RegisterScreens(session_->engine(), *data_);
    game_.emplace(*session_, *window_, *platform_);
    // The browser's gamepads drive the game as the desktop's controllers do.
    game_->AfterFirstFrame([this] { sdl_->StartGameControllers(); });
    ConnectPage(*game_);
    EM_ASM({ Module.lumoraStarted(); });
    return true;
}

}  // namespace lumora
