/*
 * Answers a component's questions about its screen, engine and visibility through the object that
 * owns it, so the forwarding calls need owner_ set and cannot be used in a constructor.
 */
#include "engine/Component.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"

namespace lumora {

Scene& Component::scene() const { return owner_->scene(); }

Engine& Component::engine() const { return owner_->scene().engine(); }

// Reaching this base version is itself the report that the type has no such work.
void Component::OnFrame() { without_ |= Scene::Bit(Scene::Work::Frame); }

void Component::OnFixedStep() { without_ |= Scene::Bit(Scene::Work::FixedStep); }

double Component::NextDueTime() const {
    without_ |= Scene::Bit(Scene::Work::DueTime);
    return kNeverDue;
}

bool Component::IsActive() const { return enabled && !owner_->IsRemoved() && owner_->IsShown(); }

std::shared_ptr<const Lifetime> Component::lifetime() const { return owner_->lifetime(); }

void Component::StartRoutine(TimedRoutine routine) {
    Engine& e = engine();
    e.routines().Start(std::move(routine), owner_->lifetime(), e.time());
}

}  // namespace lumora
