/*
 * Runs the game frame by frame, owning the current screen and the engine's time. RunFrame fixes
 * the order: swap in a requested screen, give first enables, then fixed steps, input, frame
 * callbacks, routines, drawing and clean-up. First enables come early because Runs turns away
 * components without one. NextDueTime tells an idle loop how long it may sleep, and after Quit
 * further frames do nothing.
 */
#include "engine/Engine.h"

#include <algorithm>
#include <cassert>

#include "engine/Clock.h"

#include "engine/Application.h"
#include "engine/AudioOutput.h"
#include "engine/PrefStore.h"
#include "engine/Renderer.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Scrollbar.h"
#include "engine/widgets/Slider.h"

namespace lumora {

namespace {
// Only components that are active and past their first enable get the
// per-frame and fixed-step callbacks.
bool Runs(const Component& c) { return c.IsActive() && c.HasFirstEnabled(); }
}  // namespace

Engine::Engine(Services services, std::uint64_t seed, ScreenSize screen)
    : services_(services), random_(seed), screen_(screen) {}

Engine::~Engine() = default;

void Engine::RegisterScene(const std::string& name, SceneBuilder builder) { scenes_[name] = std::move(builder); }

void Engine::LoadSceneAsync(const std::string& name) {
    assert(scenes_.count(name) && "LoadSceneAsync: register the screen with RegisterScene first");
    // Only one request is kept, so a later one replaces it. Asked for during frame 7, the screen
    // is swapped in at frame 8.
    pendingScene_ = name;
    pendingSinceFrame_ = frameCount_;
}

void Engine::RunFrame(double deltaTime, const FrameInput& input) {
    if (quit_) return;
    ++frameCount_;
    deltaTime_ = deltaTime;
    time_ += deltaTime;
    SwapInLoadedScene();
    FirstEnableShown();
    RunFixedSteps();
    DeliverInput(input);
    RunFrameCallbacks();
    routines_.ResumeDue(time_);
    if (services_.renderer && scene_) services_.renderer->Draw(*scene_);
    EndFrame();
}

double Engine::NextDueTime() {
    // Answering with the present time means the next frame should not wait.
    if (pendingScene_ || services_.application.QuitRequested()) return time_;
    double next = routines_.NextResume();
    if (scene_) {
        scene_->ForEachAwaitingFirstEnable([&](const Component& c) {
            if (c.IsActive()) next = time_;  // its first enable is due
        });
        scene_->ForEachWith(Scene::Work::DueTime, [&](const Component& c) {
            if (Runs(c)) next = std::min(next, c.NextDueTime());
        });
    }
    // A time already past becomes now: due at 4.0 with the engine at 5.0 gives 5.0.
    return std::max(next, time_);
}

void Engine::SwapInLoadedScene() {
    if (!pendingScene_ || pendingSinceFrame_ >= frameCount_) return;
    const std::string name = std::move(*pendingScene_);
    // Cleared before the build, so a request made while building is kept for a later frame.
    pendingScene_.reset();
    // The old screen goes before the new one is made; its routines then have no living owner, and
    // EndOrphans ends them.
    scene_.reset();
    routines_.EndOrphans();
    scene_ = std::make_unique<Scene>(name, *this);
    scene_->Build(scenes_.at(name));
    loadedScenes_.push_back(name);
}

void Engine::FirstEnableShown() {
    if (!scene_) return;
    scene_->ForEachAwaitingFirstEnable([](Component& c) {
        if (c.created_ && c.IsActive()) {
            // Set before the call, so HasFirstEnabled is already true inside the callback. Hidden
            // components keep waiting.
            c.firstEnabled_ = true;
            c.OnFirstEnable();
        }
    });
}

void Engine::RunFixedSteps() {
    // The remainder carries over: a frame of 0.05 s runs two steps of 0.02 s and leaves 0.01 s.
    fixedAccumulator_ += deltaTime_;
    // 50 frames of 0.02 s are 50 fixed steps, rounding notwithstanding.
    while (TimeReached(fixedAccumulator_, kFixedStep)) {
        fixedAccumulator_ -= kFixedStep;
        // Time is used up even without a screen, so the first one does not start with a burst of
        // steps.
        if (!scene_) continue;
        scene_->ForEachWith(Scene::Work::FixedStep, [](Component& c) {
            if (Runs(c)) c.OnFixedStep();
        });
    }
}

void Engine::DeliverInput(const FrameInput& input) {
    backKeyDown_ = input.backKeyDown;
    // Each target is looked up at its own turn, so one removed by an earlier event of the same
    // frame is passed over.
    for (const InputEvent& event : input.events) {
        std::visit(
            [](const auto& e) {
                using E = std::decay_t<decltype(e)>;
                if constexpr (std::is_same_v<E, TouchEvent>) {
                    if (Image* image = e.target.get(); image && image->CanBeTouched() && image->onTouch) {
                        image->onTouch();
                    }
                } else if constexpr (std::is_same_v<E, PressEvent>) {
                    if (Button* button = e.target.get()) button->Press();
                } else if constexpr (std::is_same_v<E, SlideEvent>) {
                    if (Slider* slider = e.target.get(); slider && slider->CanBeDragged()) slider->SetValue(e.value);
                } else {
                    if (Scrollbar* bar = e.target.get(); bar && bar->CanBeDragged()) bar->SetValue(e.value);
                }
            },
            event);
    }
}

void Engine::RunFrameCallbacks() {
    if (!scene_) return;
    scene_->ForEachWith(Scene::Work::Frame, [](Component& c) {
        if (Runs(c)) c.OnFrame();
    });
}

void Engine::EndFrame() {
    services_.audio.Advance(deltaTime_);
    services_.prefs.Flush();
    // Removed objects are freed here, after this frame's walks and drawing are done with them.
    if (scene_) scene_->FreeRemoved();
    routines_.EndOrphans();
    if (services_.application.QuitRequested()) Quit();
}

void Engine::AppPause(bool paused) {
    if (scene_ && !quit_) {
        scene_->ForEachComponent([paused](Component& c) {
            if (c.created_ && c.IsActive()) c.OnAppPause(paused);
        });
    }
    services_.prefs.Flush();
}

void Engine::Quit() {
    if (quit_) return;
    // Set before the callbacks, so a Quit called from OnAppQuit returns at once. The flush comes
    // last to save what they wrote.
    quit_ = true;
    if (scene_) {
        scene_->ForEachComponent([](Component& c) {
            if (c.created_ && c.IsActive()) c.OnAppQuit();
        });
    }
    services_.prefs.Flush();
}

}  // namespace lumora
