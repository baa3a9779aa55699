/*
 * Turns SDL's performance counter into frame times and sleeps; Tick and TakeRest share one
 * starting mark, so no time is counted twice.
 */
#include "app/window/FramePacer.h"

#include <algorithm>

#include <SDL.h>

namespace lumora {

FramePacer::FramePacer() : frequency_(SDL_GetPerformanceFrequency()), last_(SDL_GetPerformanceCounter()) {}

double FramePacer::Seconds(std::uint64_t ticks) const {
    return static_cast<double>(ticks) / static_cast<double>(frequency_);
}

double FramePacer::Tick() {
    const std::uint64_t now = SDL_GetPerformanceCounter();
    const double elapsed = Seconds(now - last_);
    last_ = now;
    return std::min(elapsed, kMaxFrameTime);
}

double FramePacer::TakeRest() {
    const std::uint64_t now = SDL_GetPerformanceCounter();
    const double elapsed = Seconds(now - last_);
    last_ = now;
    // The next Wait then counts its period from the end of the rest.
    deadline_ = now;
    return elapsed;
}

void FramePacer::Wait(int framesPerSecond) {
    if (framesPerSecond <= 0) return;
    const std::uint64_t period = frequency_ / static_cast<std::uint64_t>(framesPerSecond);
    std::uint64_t now = SDL_GetPerformanceCounter();
    // At 60 a second, arriving 10 ms after the last deadline leaves about 6.7 ms to wait; arriving
    // 20 ms after it restarts with a full period.
    if (rate_ != framesPerSecond || now > deadline_ + period) deadline_ = now;
    rate_ = framesPerSecond;
    deadline_ += period;
    while (now < deadline_) {
        const auto ms = static_cast<Uint32>((deadline_ - now) * 1000 / frequency_);
        if (ms == 0) break;  // less than a millisecond left: the next frame makes up for it
        SDL_Delay(ms);
        now = SDL_GetPerformanceCounter();
    }
}

}  // namespace lumora
