#include "app/web/WebGame.h"

#include <emscripten.h>

#include <algorithm>
#include <limits>
#include <sstream>
#include <vector>

#include "app/driver/DriverQueries.h"
#include "app/driver/Json.h"
#include "app/web/WebPlatform.h"
#include "game/state/Global.h"
#include "game/state/KeyLoader.h"
#include "game/state/PrefKeys.h"
#include "game/tile/Tile.h"
#include "engine/Engine.h"
#include "engine/ScreenLayout.h"
#include "engine/Scene.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Slider.h"
#include "backends/sdl/SdlWindow.h"

namespace lumora {

namespace {

// A stalled tab (a debugger, a slow phone) must not throw the game a huge step.
constexpr double kMaxFrameTime = 0.1;
// An animation frame this close to a game frame's deadline runs it: the
// browser's frames jitter by a millisecond or two around their period.
constexpr double kDeadlineSlack = 0.004;

double Now() { return emscripten_get_now() / 1000.0; }

std::vector<std::string> Words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

std::string Error(const std::string& message) { return json::Object().Str("error", message).Close(); }

// The page's language tag for the store's language code.
const char* LanguageTag(const std::string& code) {
    if (code == "UA") return "uk";
    if (code == "RU") return "ru";
    return "en";
}

}  // namespace

WebGame::WebGame(GameSession& session, SdlWindow& window, WebPlatform& platform)
    : session_(session), engine_(session.engine()), window_(window), platform_(platform), sdlInput_(session, &window) {
    session_.AfterEachFrame([this] {
        platform_.store.AfterFrame();
        platform_.TellStore();
        Collect();
    });
}

void WebGame::Step() {
    if (finished_) return;
    // Made in an animation frame of its own: a phone's browser takes tens
    // of milliseconds to make its sound output.
    if (platform_.audio.OpenOnceAllowed()) return;
    const double now = Now();
    const int target = platform_.application.TargetFrameRate();
    if (target > 0 && lastFrame_ >= 0 && now < dueAt_ - kDeadlineSlack) return;
    if (target > 0) {
        const double period = 1.0 / target;
        // A loop that fell far behind starts afresh rather than racing.
        dueAt_ = now > dueAt_ + period ? now + period : dueAt_ + period;
    }
    RunFrame(now);
}

void WebGame::RunFrame(double now) {
    HandleEvents();
    const double dt = lastFrame_ < 0 ? 0 : std::min(now - lastFrame_, kMaxFrameTime);
    lastFrame_ = now;
    const double before = emscripten_get_now();
    // A track asked for in an earlier frame starts now that its file is here.
    platform_.audio.StartWaiting();
    session_.RunFrame(dt);
    const double work = emscripten_get_now() - before;
    ++stats_.frames;
    stats_.workMs += work;
    if (firstFrameRun_) stats_.longestMs = std::max(stats_.longestMs, work);
    firstFrameRun_ = true;
    if (firstPresentedAt_ < 0 && platform_.renderer.framesPresented() > 0) {
        firstPresentedAt_ = emscripten_get_now();
        // The loading screen stays until the game is on the canvas.
        EM_ASM({ Module.lumoraShown(); });
        // The music stays out of the first download: it comes now.
        platform_.audio.FetchMusic();
        if (afterFirstFrame_) afterFirstFrame_();
    }
    if (engine_.HasQuit()) Finish();
}

void WebGame::Finish() {
    finished_ = true;
    emscripten_cancel_main_loop();
    WebStore::Commit();
    // A tab is not closed by its page: once the store is safe the page goes
    // back to the one before, or starts the game again.
    EM_ASM({ Module.lumoraQuit(); });
}

void WebGame::SetHidden(bool hidden) {
    if (hidden == hidden_ || finished_) return;
    hidden_ = hidden;
    platform_.renderer.SetHidden(hidden);
    platform_.audio.SetHidden(hidden);
    if (hidden) session_.PointerCancel();
    // The game records the best score and flushes the store on pausing.
    engine_.AppPause(hidden);
    platform_.store.AfterFrame();
    platform_.TellStore();
    Collect();
}

void WebGame::SharedToClipboard(bool copied) {
    platform_.SharedToClipboard(copied);
    Collect();
}

void WebGame::HandleEvents() {
    session_.SetScreen(window_.OutputSize());
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
            // A resized or re-shown canvas needs the frame drawn again, changed or not.
            case SDL_WINDOWEVENT:
            case SDL_RENDER_TARGETS_RESET: platform_.renderer.Invalidate(); break;
            case SDL_RENDER_DEVICE_RESET: platform_.renderer.ReloadTextures(); break;
            default: sdlInput_.Handle(event); break;
        }
    }
}

// Screen readers and translators read the page in the language the game shows.
void WebGame::FollowLanguage() {
    std::string code = platform_.prefs.GetString(keys::language);
    // Before any language is stored, the first start speaks the device's.
    if (code.empty()) code = KeyLoader::LanguageForSystem(platform_.application.SystemLanguage());
    if (code == pageLanguage_) return;
    pageLanguage_ = code;
    EM_ASM({ Module.lumoraLanguage(UTF8ToString($0)); }, LanguageTag(code));
}

void WebGame::Collect() {
    FollowLanguage();
    WebPlatform& p = platform_;
    for (; soundsSeen_ < p.audio.played().size(); ++soundsSeen_) events_.Sound(p.audio.played()[soundsSeen_]);
    for (auto& line : p.log.TakeNew()) events_.Log(std::move(line));
    const auto& opened = p.application.opened();
    for (; openedSeen_ < opened.size(); ++openedSeen_) events_.Opened(opened[openedSeen_]);
    for (; sharedSeen_ < p.shared.size(); ++sharedSeen_) events_.Shared(p.shared[sharedSeen_]);
    const auto& loaded = engine_.loadedScenes();
    for (; scenesSeen_ < loaded.size(); ++scenesSeen_) events_.Scene(loaded[scenesSeen_]);
    if (engine_.HasQuit()) events_.Quit();
    if (!bannerSeen_ && p.ads.bannerShown()) {
        bannerSeen_ = true;
        events_.Banner(json::Object()
                           .Str("initializedWith", p.ads.identifier())
                           .Str("adUnit", p.ads.adUnit())
                           .Str("size", "fullWidth")
                           .Str("position", "bottom")
                           .Raw("loaded", json::Bool(true))
                           .Close());
    }
}

std::string WebGame::Query(const std::string& line) {
    const std::vector<std::string> words = Words(line);
    if (words.empty()) return Error("an empty query");
    Collect();
    const std::optional<driver::Answer> answer = driver::Ask(engine_, session_.keys(), words, events_);
    if (!answer) return Error("not a query: " + line);
    return answer->error.empty() ? answer->json : Error(answer->error);
}

std::optional<ScreenRect> WebGame::PlaceOf(const GameObject& object) const {
    Scene* scene = engine_.currentScene();
    if (!scene) return std::nullopt;
    std::optional<ScreenRect> found;
    ScreenLayout(*scene, engine_.screen()).ForEachShown([&](GameObject& shown, const ScreenLayout::Placement& placement) {
        if (&shown != &object) return;
        const ScreenRect& r = placement.rect;
        const ScreenRect& c = placement.clip;
        const float left = std::max(r.x, c.x);
        const float top = std::max(r.y, c.y);
        const float right = std::min(r.x + r.width, c.x + c.width);
        const float bottom = std::min(r.y + r.height, c.y + c.height);
        if (right > left && bottom > top) found = ScreenRect{left, top, right - left, bottom - top};
    });
    return found;
}

std::string WebGame::Rect(const std::string& target) {
    const std::vector<std::string> words = Words(target);
    const GameObject* object = nullptr;
    int x = 0;
    int y = 0;
    if (words.size() == 3 && words[0] == "cell" && std::istringstream(words[1]) >> x && std::istringstream(words[2]) >> y) {
        if (Global.tileArray.Contains(x, y) && Global.tileArray(x, y) && Global.tileArray(x, y)->imageTileButton) {
            object = &Global.tileArray(x, y)->imageTileButton->gameObject();
        }
    } else if (words.size() == 1 && words[0] == "notice") {
        if (platform_.notice.NextChange(engine_.time()) == std::numeric_limits<double>::infinity()) return "null";
        return RectJson(platform_.renderer.letterbox().ToOutput(platform_.renderer.noticeBand()));
    } else if (words.size() == 1) {
        if (Button* button = driver::FindButton(engine_, words[0])) object = &button->gameObject();
        else if (Slider* slider = driver::FindSlider(engine_, words[0])) object = &slider->gameObject();
    }
    const std::optional<ScreenRect> placed = object ? PlaceOf(*object) : std::nullopt;
    if (!placed) return "null";
    return RectJson(platform_.renderer.letterbox().ToOutput(*placed));
}

std::string WebGame::RectJson(const ScreenRect& r) {
    return json::Array()
        .Raw(json::Number(r.x))
        .Raw(json::Number(r.y))
        .Raw(json::Number(r.width))
        .Raw(json::Number(r.height))
        .Close();
}

std::string WebGame::Stats() {
    const double frames = static_cast<double>(std::max<std::uint64_t>(stats_.frames, 1));
    return json::Object()
        .Raw("frame", json::Number(static_cast<double>(engine_.frameCount())))
        .Raw("frames", json::Number(static_cast<int>(stats_.frames)))
        .Raw("workMs", json::Number(stats_.workMs / frames))
        .Raw("longestMs", json::Number(stats_.longestMs))
        .Raw("firstPresentedMs", json::Number(firstPresentedAt_))
        .Raw("presented", json::Number(static_cast<int>(platform_.renderer.framesPresented())))
        .Raw("atRest", json::Bool(driver::AtRest(engine_)))
        .Str("music", platform_.audio.streaming())
        .Str("notice", platform_.notice.text())
        .Close();
}

}  // namespace lumora
