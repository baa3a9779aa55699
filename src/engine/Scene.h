#pragma once

#include <cstdint>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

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
    void BeginBuild() { ++buildDepth_; }
    void EndBuild();

    std::string name_;
    Engine* engine_;
    std::unique_ptr<GameObject> root_;
    std::vector<Component*> components_;
    std::vector<Component*> awaitingCreate_;
    std::vector<std::unique_ptr<GameObject>> removed_;
    int buildDepth_ = 0;
    bool componentsRemoved_ = false;
};

}  // namespace lumora
