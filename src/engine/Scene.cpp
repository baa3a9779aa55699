/*
 * Keeps a tree of objects and flat lists of their components in step. Components join the lists as
 * they register, and their OnCreate runs then or waits for the end of the outermost build. Removal
 * has two stages: Remove detaches a subtree and takes its components off the lists at once, while
 * FreeRemoved releases the memory later, so pointers held by running code stay readable in
 * between.
 */
#include "engine/Scene.h"

#include <algorithm>
#include <cassert>
#include <typeinfo>

namespace lumora {

Scene::Scene(std::string name, Engine& engine)
    : name_(std::move(name)), engine_(&engine), root_(std::make_unique<GameObject>("", *this, nullptr)) {}

Scene::~Scene() {
    root_->MarkRemoved();
    components_.clear();
}

GameObject& Scene::CreateObject(std::string name, GameObject* parent) {
    GameObject& owner = parent ? *parent : *root_;
    assert(!owner.IsRemoved() && "creating an object under a removed parent");
    owner.children_.push_back(std::make_unique<GameObject>(std::move(name), *this, &owner));
    return *owner.children_.back();
}

GameObject& Scene::Instantiate(const ObjectTemplate& recipe, GameObject& parent) {
    BeginBuild();
    GameObject& copy = CreateObject(recipe.name, &parent);
    if (recipe.build) recipe.build(copy);
    EndBuild();
    return copy;
}

void Scene::Build(const std::function<void(Scene&)>& build) {
    BeginBuild();
    build(*this);
    EndBuild();
}

Ref<GameObject> Scene::Find(std::string_view name) {
    for (const auto& top : root_->children_) {
        if (GameObject* found = top->FindInTree(name)) return found->ref();
    }
    return {};
}

void Scene::Remove(const Ref<GameObject>& object) {
    if (GameObject* target = object.get()) Remove(*target);
}

void Scene::Remove(GameObject& object) {
    // The root has no parent to be detached from, so it cannot be removed.
    if (object.IsRemoved() || &object == root_.get()) return;
    object.MarkRemoved();
    componentsRemoved_ = true;
    for (Component*& c : components_) {
        // The slot is nulled, not erased: ForEachComponent may be walking by index, and shifting
        // the entries would make it skip some. FreeRemoved closes the gaps, so it must not run
        // during such a walk.
        if (c && c->gameObject().IsRemoved()) c = nullptr;
    }
    const auto gone = [](const Component& c) { return c.gameObject().IsRemoved(); };
    for (ComponentList& list : withWork_) list.ClearWhere(gone);
    awaitingFirstEnable_.ClearWhere(gone);
    std::erase_if(awaitingCreate_, [](Component* c) { return c->gameObject().IsRemoved(); });
    auto& siblings = object.parent_->children_;
    auto it = std::find_if(siblings.begin(), siblings.end(), [&](const auto& p) { return p.get() == &object; });
    // Ownership moves to removed_ before the empty slot is erased; erasing alone would destroy an
    // object whose callback may still be running.
    removed_.push_back(std::move(*it));
    siblings.erase(it);
}

void Scene::FreeRemoved() {
    removed_.clear();
    if (componentsRemoved_) {
        std::erase(components_, nullptr);
        componentsRemoved_ = false;
    }
}

void Scene::Learn(const Component& c, ComponentList& list) {
    withoutByType_[typeid(c)] |= c.without_;
    list.MarkStale();
}

// Looks at the component's own bits first, then copies in what others of its type have taught the
// scene, so the next call for the same work needs no map lookup.
bool Scene::Lacks(Component& c, std::uint8_t work) const {
    if (c.without_ & work) return true;
    const auto known = withoutByType_.find(typeid(c));
    if (known == withoutByType_.end()) return false;
    c.without_ |= known->second;
    return (c.without_ & work) != 0;
}

void Scene::Register(Component& component) {
    components_.push_back(&component);
    if (const auto known = withoutByType_.find(typeid(component)); known != withoutByType_.end())
        component.without_ = known->second;
    for (std::size_t work = 0; work < withWork_.size(); ++work) {
        if (!(component.without_ & Bit(static_cast<Work>(work)))) withWork_[work].Add(&component);
    }
    awaitingFirstEnable_.Add(&component);
    // During a build the object is still incomplete, so OnCreate waits in awaitingCreate_ for
    // EndBuild.
    if (buildDepth_ > 0) {
        awaitingCreate_.push_back(&component);
        return;
    }
    component.created_ = true;
    component.OnCreate();
}

void Scene::EndBuild() {
    assert(buildDepth_ > 0);
    // Nested builds only lower the depth; the outermost one runs the OnCreate calls of them all.
    if (--buildDepth_ > 0) return;
    // A build started inside one of these OnCreate calls runs its own batch.
    std::vector<Component*> batch = std::move(awaitingCreate_);
    awaitingCreate_.clear();
    for (Component* c : batch) {
        // An earlier OnCreate in this batch may have removed this object, and Remove cannot reach
        // the local batch.
        if (c->gameObject().IsRemoved()) continue;
        c->created_ = true;
        c->OnCreate();
    }
}

}  // namespace lumora
