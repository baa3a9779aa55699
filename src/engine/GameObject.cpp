/*
 * Keeps the tree a scene is made of: world positions are summed up the parent chain, and the shown
 * state is worked out along the same chain. Children are created and components registered through
 * the scene. Removal only marks a subtree as dead, which holders of its lifetime can see.
 */
#include "engine/GameObject.h"

#include <cassert>

#include "engine/Scene.h"

namespace lumora {

GameObject::GameObject(std::string name, Scene& scene, GameObject* parent)
    : name_(std::move(name)), scene_(&scene), parent_(parent) {}

GameObject::~GameObject() { life_->alive = false; }

Vec2 GameObject::WorldPosition() const {
    Vec2 world = localPosition;
    for (const GameObject* p = parent_; p; p = p->parent_) {
        world.x += p->localPosition.x;
        world.y += p->localPosition.y;
    }
    return world;
}

void GameObject::SetWorldPosition(Vec2 world) {
    const Vec2 base = parent_ ? parent_->WorldPosition() : Vec2{};
    // A parent at (100, 50) and a target of (130, 40) give a local position of (30, -10).
    localPosition = {world.x - base.x, world.y - base.y};
}

void GameObject::SetShown(bool shown) {
    if (shown == shownSelf_) return;
    shownSelf_ = shown;
    scene_->ShownChanged();
}

// The cached answer holds only while the scene's change count is the one it was computed at, so a
// show or hide of a parent also outdates it.
bool GameObject::IsShown() const {
    const std::uint64_t changes = scene_->shownChanges();
    if (shownKnownAt_ == changes) return shownKnown_;
    bool shown = true;
    for (const GameObject* o = this; o && shown; o = o->parent_) shown = o->shownSelf_;
    shownKnownAt_ = changes;
    shownKnown_ = shown;
    return shown;
}

GameObject& GameObject::AddChild(std::string name) { return scene_->CreateObject(std::move(name), this); }

GameObject* GameObject::FindInTree(std::string_view name) {
    if (name_ == name) return this;
    for (const auto& child : children_) {
        if (GameObject* found = child->FindInTree(name)) return found;
    }
    return nullptr;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    assert(!IsRemoved() && "adding a component to a removed object");
    // Owner and storage come before Register, because OnCreate can run at once and may need its
    // object.
    component->owner_ = this;
    Component& added = *component;
    components_.push_back(std::move(component));
    scene_->Register(added);
}

void GameObject::MarkRemoved() {
    removed_ = true;
    life_->alive = false;
    for (const auto& child : children_) child->MarkRemoved();
}

}  // namespace lumora
