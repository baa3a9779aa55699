#pragma once

#include <cassert>
#include <functional>
#include <memory>
#include <vector>

#include "engine/Ref.h"

namespace lumora {

// A typed event: the object that raises it knows nothing of who listens.
// Every handler is tied to a listener object and is never called once that
// object is removed (it is dropped at the next Emit), so nothing dangles
// whichever side goes first.
template <class... Args>
class Signal {
public:
    // Calls `method` on `listener` at every Emit while the listener lives.
    template <class T>
    void Connect(const Ref<T>& listener, void (T::*method)(Args...)) {
        assert(listener && "Signal::Connect: connect a listener that exists");
        slots_.push_back({listener.lifetime(), [target = listener.get(), method](Args... args) {
                              (target->*method)(args...);
                          }});
    }

    void Emit(Args... args) {
        std::erase_if(slots_, [](const Slot& slot) { return !slot.life->alive; });
        // By index and by copy: a handler may connect further handlers, which
        // hear the next Emit, or remove a listener, which then hears nothing.
        const std::size_t count = slots_.size();
        for (std::size_t i = 0; i < count; ++i) {
            if (!slots_[i].life->alive) continue;
            const std::function<void(Args...)> call = slots_[i].call;
            call(args...);
        }
    }

private:
    struct Slot {
        std::shared_ptr<const Lifetime> life;
        std::function<void(Args...)> call;
    };
    std::vector<Slot> slots_;
};

}  // namespace lumora
