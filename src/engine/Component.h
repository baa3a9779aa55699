#pragma once

#include <cstdint>
#include <limits>

#include "engine/Ref.h"

namespace lumora {

class Engine;
class GameObject;
class Scene;
class TimedRoutine;

// The base of every behaviour on a screen object. The engine calls the
// virtual callbacks at fixed moments of the frame (see Engine::RunFrame):
// every OnCreate of a screen before any OnFirstEnable; OnFrame and
// OnFixedStep only while the object is shown and the component enabled.
class Component {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    virtual void OnCreate() {}
    virtual void OnFirstEnable() {}
    // The defaults of OnFrame, OnFixedStep and NextDueTime tell the screen
    // that this kind of component has no such work, and it then asks no
    // component of its type again (see Scene::ForEachWith). An override
    // never calls them.
    virtual void OnFrame();
    virtual void OnFixedStep();
    virtual void OnAppPause(bool /*paused*/) {}
    virtual void OnAppQuit() {}

    static constexpr double kNeverDue = std::numeric_limits<double>::infinity();
    // The engine time at which this component's per-frame or fixed-step
    // work next changes something that does not show on the way there (a
    // timer running out), so that a loop with nothing to draw may sleep
    // until then: kNeverDue while it waits for nothing but input, the
    // engine's time when it has such work now. Work that shows every frame
    // (an animation) needs no report: a frame that draws keeps the loop
    // awake. Asked only while the component runs.
    virtual double NextDueTime() const;

    GameObject& gameObject() const { return *owner_; }
    Scene& scene() const;
    Engine& engine() const;

    // A disabled component gets no per-frame or fixed-step callbacks.
    bool enabled = true;

    // True while the owner and all its parents are shown and this is enabled.
    bool IsActive() const;
    bool HasFirstEnabled() const { return firstEnabled_; }

    // Starts a routine owned by this component's object: it runs at once up
    // to its first wait and ends when the object is removed.
    void StartRoutine(TimedRoutine routine);

    template <class T>
    friend Ref<T> RefTo(T& component);

private:
    friend class GameObject;
    friend class Scene;
    friend class Engine;
    std::shared_ptr<const Lifetime> lifetime() const;

    GameObject* owner_ = nullptr;
    bool created_ = false;
    bool firstEnabled_ = false;
    // Which of the kinds of work (Scene::Work, one bit each) this
    // component's type was found not to have.
    mutable std::uint8_t without_ = 0;
};

// A checked reference to a component; it reads as gone once the component's
// object is removed.
template <class T>
Ref<T> RefTo(T& component) {
    return Ref<T>(&component, static_cast<const Component&>(component).lifetime());
}

}  // namespace lumora
