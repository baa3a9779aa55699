#include "engine/RoutineScheduler.h"

#include <algorithm>
#include <limits>

#include "engine/Clock.h"

namespace lumora {

RoutineScheduler::~RoutineScheduler() {
    for (Entry& e : routines_) {
        if (e.handle) e.handle.destroy();
    }
}

bool RoutineScheduler::Settle(Entry& entry, double from) {
    if (entry.handle.done() || !entry.owner->alive) {
        entry.handle.destroy();
        entry.handle = {};
        return false;
    }
    entry.resumeAt = from + entry.handle.promise().waitSeconds;
    return true;
}

void RoutineScheduler::Start(TimedRoutine routine, std::shared_ptr<const Lifetime> owner, double now) {
    if (!owner || !owner->alive) return;
    Entry entry{routine.Release(), std::move(owner), now};
    entry.handle.resume();
    if (Settle(entry, now)) routines_.push_back(std::move(entry));
}

void RoutineScheduler::ResumeDue(double now) {
    const std::size_t count = routines_.size();
    for (std::size_t i = 0; i < count; ++i) {
        // A wait counts from the moment the previous one ended, not from the
        // frame that noticed it: four waits of 0.05 s take 0.2 s at any frame
        // rate, and a routine whose next wait has also run out by now goes on
        // in this frame. A wait of zero resumes in the next frame.
        while (routines_[i].handle && routines_[i].owner->alive &&
               TimeReached(now, routines_[i].resumeAt)) {
            const double dueAt = routines_[i].resumeAt;
            // Resuming may start routines and grow the vector: keep the handle
            // and write the entry back by index.
            TimedRoutine::Handle handle = routines_[i].handle;
            handle.resume();
            if (!Settle(routines_[i], dueAt)) break;
            if (handle.promise().waitSeconds <= 0) {
                routines_[i].resumeAt = now + kTimeTolerance * 2;
                break;
            }
        }
        if (routines_[i].handle && !routines_[i].owner->alive) {
            routines_[i].handle.destroy();
            routines_[i].handle = {};
        }
    }
    std::erase_if(routines_, [](const Entry& e) { return !e.handle; });
}

double RoutineScheduler::NextResume() const {
    double next = std::numeric_limits<double>::infinity();
    for (const Entry& e : routines_) {
        if (e.handle && e.owner->alive) next = std::min(next, e.resumeAt);
    }
    return next;
}

void RoutineScheduler::EndOrphans() {
    for (Entry& e : routines_) {
        if (e.handle && !e.owner->alive) {
            e.handle.destroy();
            e.handle = {};
        }
    }
    std::erase_if(routines_, [](const Entry& e) { return !e.handle; });
}

}  // namespace lumora
