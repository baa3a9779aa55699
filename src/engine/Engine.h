#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Input.h"
#include "engine/Random.h"
#include "engine/RoutineScheduler.h"
#include "engine/Scene.h"
#include "engine/Services.h"

namespace lumora {

// Screen size in pixels.
struct ScreenSize {
    int width = 1080;
    int height = 1920;
};

// The engine core: screens, the frame loop, timed routines, the clock and
// the random generator. Every backend runs the same frame (RunFrame).
class Engine {
public:
    using SceneBuilder = std::function<void(Scene&)>;
    static constexpr double kFixedStep = 0.02;

    Engine(Services services, std::uint64_t seed, ScreenSize screen = {});
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    void RegisterScene(const std::string& name, SceneBuilder builder);
    // The screen replaces the current one at the start of a later frame.
    void LoadSceneAsync(const std::string& name);
    Scene* currentScene() { return scene_.get(); }
    bool LoadPending() const { return pendingScene_.has_value(); }
    // Names of the screens loaded, in order.
    const std::vector<std::string>& loadedScenes() const { return loadedScenes_; }

    // One frame, in this order:
    //  1. a screen whose load has finished replaces the current one;
    //  2. OnFirstEnable of shown components that have not had it;
    //  3. OnFixedStep of shown components once per whole fixed step of time;
    //  4. this frame's input reaches its handlers, the back key is set;
    //  5. OnFrame of shown components, in creation order;
    //  6. routines whose wait has run out resume, in the order started;
    //  7. drawing;
    //  8. the store makes this frame's writes durable.
    void RunFrame(double deltaTime, const FrameInput& input = {});

    // The engine time of the earliest frame that has work to do beyond what
    // it draws: a screen to swap in or to enable, a routine's wait run out,
    // a component's timer (Component::NextDueTime). time() when that is
    // now, infinity when nothing but input can change the screen. Reads no
    // clock: a loop holds it against its own.
    double NextDueTime();

    // The platform sends the app to the background (true) or back (false).
    void AppPause(bool paused);
    // The program ends: OnAppQuit, then the store is flushed. Runs once.
    void Quit();
    bool HasQuit() const { return quit_; }

    double deltaTime() const { return deltaTime_; }
    double fixedDeltaTime() const { return kFixedStep; }
    // Seconds of frame time since the engine started.
    double time() const { return time_; }
    std::uint64_t frameCount() const { return frameCount_; }
    bool backKeyDown() const { return backKeyDown_; }
    Random& random() { return random_; }
    RoutineScheduler& routines() { return routines_; }
    ScreenSize screen() const { return screen_; }
    void SetScreen(ScreenSize screen) { screen_ = screen; }

    PrefStore& prefs() { return services_.prefs; }
    Application& application() { return services_.application; }
    AudioOutput& audio() { return services_.audio; }
    AndroidBridge& android() { return services_.android; }
    AdsSdk& ads() { return services_.ads; }
    Log& log() { return services_.log; }

private:
    void SwapInLoadedScene();
    void FirstEnableShown();
    void RunFixedSteps();
    void DeliverInput(const FrameInput& input);
    void RunFrameCallbacks();
    void EndFrame();

    Services services_;
    Random random_;
    RoutineScheduler routines_;
    ScreenSize screen_;
    std::map<std::string, SceneBuilder> scenes_;
    std::unique_ptr<Scene> scene_;
    std::optional<std::string> pendingScene_;
    std::uint64_t pendingSinceFrame_ = 0;
    std::vector<std::string> loadedScenes_;
    double deltaTime_ = 0;
    double time_ = 0;
    double fixedAccumulator_ = 0;
    std::uint64_t frameCount_ = 0;
    bool backKeyDown_ = false;
    bool quit_ = false;
};

}  // namespace lumora
