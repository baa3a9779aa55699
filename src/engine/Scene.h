#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/ComponentList.h"
#include "engine/GameObject.h"
#include "engine/ObjectTemplate.h"

namespace lumora {

class Engine;

// One screen: a tree of named objects under an invisible root, and every
// component of the tree in creation order.
class Scene {
public:
    Scene(std::string name, Engine& engine);
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    const std::string& name() const { return name_; }
    Engine& engine() const { return *engine_; }
    GameObject& root() { return *root_; }
    const GameObject& root() const { return *root_; }

    // A new object under `parent` (the root when null).
    GameObject& CreateObject(std::string name, GameObject* parent = nullptr);

    // A copy of `recipe` under `parent`; its components' OnCreate run when
    // the copy is complete, before this returns.
    GameObject& Instantiate(const ObjectTemplate& recipe, GameObject& parent);

    // The first object with this name, depth-first in tree order, shown or not.
    Ref<GameObject> Find(std::string_view name);

    // Removes the object and its subtree at once: their callbacks stop, their
    // routines end and every reference to them reads as gone. Removing an
    // object that is already gone does nothing. The memory is freed at the
    // end of the frame, so removal during a callback is safe.
    void Remove(GameObject& object);
    void Remove(const Ref<GameObject>& object);

    // Components in creation order; removed ones are skipped.
    template <class F>
    void ForEachComponent(F&& visit) {
        // Indexing keeps the walk valid while callbacks add components.
        for (std::size_t i = 0; i < components_.size(); ++i) {
            if (Component* c = components_[i]) visit(*c);
        }
    }

    // The first component, in creation order, for which `wanted` holds, or
    // null; the walk stops there (a screen's camera and glow come early,
    // its hundreds of tiles and labels after them).
    template <class F>
    Component* FirstComponentWhere(F&& wanted) {
        for (std::size_t i = 0; i < components_.size(); ++i) {
            if (Component* c = components_[i]; c && wanted(*c)) return c;
        }
        return nullptr;
    }

    // The work the engine asks of components every frame or step.
    enum class Work : std::uint8_t { Frame, FixedStep, DueTime };
    static constexpr std::uint8_t Bit(Work work) { return static_cast<std::uint8_t>(1u << static_cast<unsigned>(work)); }

    // ForEachComponent over only the components that may have `work`: a
    // screen has hundreds of components and a handful with work. Once the
    // empty default of a component's type has run (see Component::OnFrame),
    // no component of that type is visited for that work again.
    template <class F>
    void ForEachWith(Work work, F&& visit) {
        const std::uint8_t bit = Bit(work);
        ComponentList& list = withWork_[static_cast<std::size_t>(work)];
        list.ForEach(
            [&](Component& c) {
                visit(c);
                if (c.without_ & bit) Learn(c, list);
            },
            [&](Component& c) { return Lacks(c, bit); });
    }
    // ForEachComponent over only those whose first enable has not run.
    template <class F>
    void ForEachAwaitingFirstEnable(F&& visit) {
        awaitingFirstEnable_.ForEach(
            [&](Component& c) {
                if (c.firstEnabled_) return;
                visit(c);
                if (c.firstEnabled_) awaitingFirstEnable_.MarkStale();
            },
            [](const Component& c) { return c.firstEnabled_; });
    }

    // Counts every show and hide of an object, so that an object's shown
    // state, worked out from its parents, can be kept until the next.
    void ShownChanged() { ++shownChanges_; }
    std::uint64_t shownChanges() const { return shownChanges_; }

    // Builds the tree given by `build`, then runs every OnCreate in order.
    void Build(const std::function<void(Scene&)>& build);

    // Frees the memory of objects removed during the frame.
    void FreeRemoved();

private:
    friend class GameObject;
    std::uint64_t shownChanges_ = 1;
    void Register(Component& component);
    // Every component of `c`'s type lacks what `c` was found to lack.
    void Learn(const Component& c, ComponentList& list);
    bool Lacks(Component& c, std::uint8_t work) const;
    void BeginBuild() { ++buildDepth_; }
    void EndBuild();

    std::string name_;
    Engine* engine_;
    std::unique_ptr<GameObject> root_;
    std::vector<Component*> components_;
    std::array<ComponentList, 3> withWork_;
    ComponentList awaitingFirstEnable_;
    std::unordered_map<std::type_index, std::uint8_t> withoutByType_;
    std::vector<Component*> awaitingCreate_;
    std::vector<std::unique_ptr<GameObject>> removed_;
    int buildDepth_ = 0;
    bool componentsRemoved_ = false;
};

}  // namespace lumora
