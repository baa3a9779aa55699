#pragma once

#include <memory>
#include <vector>

#include "engine/Ref.h"
#include "engine/TimedRoutine.h"

namespace lumora {

// Runs the timed routines of the engine in the order they were started.
class RoutineScheduler {
public:
    RoutineScheduler() = default;
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;
    ~RoutineScheduler();

    // Runs the routine up to its first wait; keeps it if it is not finished
    // and its owner is still there.
    void Start(TimedRoutine routine, std::shared_ptr<const Lifetime> owner, double now);

    // Resumes, in start order, every routine whose wait has run out by `now`,
    // as often as its waits have run out. Routines started meanwhile wait for
    // a later call.
    void ResumeDue(double now);

    // The earliest time a routine's wait runs out, or infinity.
    double NextResume() const;

    // Ends the routines whose owners are gone.
    void EndOrphans();

    std::size_t size() const { return routines_.size(); }

private:
    struct Entry {
        TimedRoutine::Handle handle;
        std::shared_ptr<const Lifetime> owner;
        double resumeAt;
    };
    // Keeps the routine if it is still waiting, its next wait counted from
    // `from`; else destroys it.
    bool Settle(Entry& entry, double from);

    std::vector<Entry> routines_;
};

}  // namespace lumora
