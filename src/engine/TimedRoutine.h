#pragma once

#include <exception>
#include <utility>

#include "engine/StdCompat.h"

namespace lumora {

// A routine that runs across frames: a C++20 coroutine returning
// TimedRoutine, which suspends with `co_await Wait(seconds)`. It is started
// on an owning object (Component::StartRoutine), runs at once up to its first
// wait, resumes in the frame whose time has reached the wait, and ends when
// its owner is removed. Nothing else stops it.
class TimedRoutine {
public:
    struct promise_type {
        double waitSeconds = 0;

        TimedRoutine get_return_object() {
            return TimedRoutine(coro::coroutine_handle<promise_type>::from_promise(*this));
        }
        coro::suspend_always initial_suspend() noexcept { return {}; }
        coro::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { std::terminate(); }
    };
    using Handle = coro::coroutine_handle<promise_type>;

    TimedRoutine(TimedRoutine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    TimedRoutine& operator=(TimedRoutine&& other) noexcept {
        if (this != &other) {
            Destroy();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    TimedRoutine(const TimedRoutine&) = delete;
    TimedRoutine& operator=(const TimedRoutine&) = delete;
    ~TimedRoutine() { Destroy(); }

    // Hands the coroutine to the scheduler, which then owns it.
    Handle Release() { return std::exchange(handle_, {}); }

private:
    explicit TimedRoutine(Handle handle) : handle_(handle) {}
    void Destroy() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

// `co_await Wait(0.5)` suspends the routine for half a second of frame time.
struct Wait {
    double seconds;

    explicit Wait(double s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(TimedRoutine::Handle routine) const noexcept { routine.promise().waitSeconds = seconds; }
    void await_resume() const noexcept {}
};

}  // namespace lumora
