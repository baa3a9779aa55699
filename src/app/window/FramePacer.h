#pragma once

#include <cstdint>

namespace lumora {

// Measures frame time and holds a frame rate. Frames are paced against
// deadlines one period apart rather than by sleeping a period after each
// frame, so the rate holds on average even though a sleep wakes up a
// little early or late; a loop that falls far behind starts afresh
// instead of racing to catch up.
class FramePacer {
public:
    static constexpr double kMaxFrameTime = 0.1;

    FramePacer();

    // Seconds since the previous call (since construction for the first),
    // at most kMaxFrameTime: a stall (a dragged window, a debugger) must
    // not throw the game a huge step.
    double Tick();
    // Sleeps until this frame's deadline at `framesPerSecond`.
    void Wait(int framesPerSecond);
    // After a deliberate rest: the seconds since the previous Tick, not
    // bounded, and the pacing starts afresh from now.
    double TakeRest();

private:
    double Seconds(std::uint64_t ticks) const;

    std::uint64_t frequency_;
    std::uint64_t last_;
    std::uint64_t deadline_ = 0;
    int rate_ = 0;
};

}  // namespace lumora
