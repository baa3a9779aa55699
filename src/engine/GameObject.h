#pragma once

#include <cstdint>

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Types.h"

namespace lumora {

class Scene;

// A named node of a screen: a local position, a shown flag, children and
// components. Objects are owned by their parent (the screen's root at the
// top) and are only ever removed through Scene::Remove.
class GameObject {
public:
    GameObject(std::string name, Scene& scene, GameObject* parent);
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();

    const std::string& name() const { return name_; }
    Scene& scene() const { return *scene_; }
    GameObject* parent() const { return parent_; }
    const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Position relative to the parent; the root stands at (0, 0).
    Vec2 localPosition;
    Vec2 WorldPosition() const;
    void SetWorldPosition(Vec2 world);

    // Shown means shown with all its parents.
    void SetShown(bool shown);
    bool IsShownSelf() const { return shownSelf_; }
    bool IsShown() const;

    bool IsRemoved() const { return removed_; }
    Ref<GameObject> ref() { return Ref<GameObject>(this, life_); }
    const std::shared_ptr<Lifetime>& lifetime() const { return life_; }

    GameObject& AddChild(std::string name);

    // Adds a component; its OnCreate runs at once on a running screen, or
    // when the screen or template being built is complete.
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& result = *component;
        Attach(std::move(component));
        return result;
    }

    // The first component of type T on this object, or null.
    template <class T>
    T* FindComponent() const {
        for (const auto& c : components_) {
            if (auto* typed = dynamic_cast<T*>(c.get())) return typed;
        }
        return nullptr;
    }
    template <class T>
    Ref<T> GetComponent() const {
        T* found = FindComponent<T>();
        return found ? RefTo(*found) : Ref<T>();
    }

    // Depth-first search of this object's subtree, this object included.
    GameObject* FindInTree(std::string_view name);

private:
    friend class Scene;
    void Attach(std::unique_ptr<Component> component);
    void MarkRemoved();

    std::string name_;
    Scene* scene_;
    GameObject* parent_;
    bool shownSelf_ = true;
    // IsShown is asked for every component several times a frame, hundreds
    // of times in a rest's frame: its answer is kept until the scene's next
    // show or hide.
    mutable std::uint64_t shownKnownAt_ = 0;
    mutable bool shownKnown_ = true;
    // The lifetime's flag, kept here too: every component's IsActive asks
    // it each frame, and the lifetime lies elsewhere in memory.
    bool removed_ = false;
    std::shared_ptr<Lifetime> life_ = std::make_shared<Lifetime>();
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace lumora
