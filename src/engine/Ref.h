#pragma once

#include <cassert>
#include <cstddef>
#include <memory>
#include <type_traits>

namespace lumora {

// Shared by an object and every reference to it; cleared the moment the
// object is removed, while the memory itself is freed only at the end of the
// frame. A reference therefore never dereferences freed memory.
struct Lifetime {
    bool alive = true;
};

// A checked reference to an engine-owned object or component. Once its
// target is removed it reads as gone: false, get() == nullptr, and equal to
// an empty reference.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target, std::shared_ptr<const Lifetime> life) : target_(target), life_(std::move(life)) {}

    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) : target_(other.get()), life_(other.lifetime()) {}

    T* get() const { return life_ && life_->alive ? target_ : nullptr; }
    explicit operator bool() const { return get() != nullptr; }
    bool IsGone() const { return get() == nullptr; }

    T* operator->() const {
        assert(get() && "dereferencing a gone or empty Ref: test it before use");
        return target_;
    }
    T& operator*() const { return *operator->(); }

    const std::shared_ptr<const Lifetime>& lifetime() const { return life_; }

    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

private:
    T* target_ = nullptr;
    std::shared_ptr<const Lifetime> life_;
};

}  // namespace lumora
