#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <typeinfo>

namespace lumora {

// An answer about a type, kept in a small table by the type descriptor's
// address: a lookup is a load and a compare. Two types on one slot only
// cost asking again each time they take turns; two descriptors of one type
// (across shared libraries) only cost a second slot, never a wrong answer.
template <class Answer, std::size_t kSlots>
class TypeMemo {
public:
    // The answer for `type`, asked of `ask()` when it is not kept.
    template <class Ask>
    Answer Of(const std::type_info& type, Ask&& ask) {
        Slot& slot = slots_[(reinterpret_cast<std::uintptr_t>(&type) >> 3) % kSlots];
        if (slot.type != &type) slot = {&type, ask()};
        return slot.answer;
    }

private:
    struct Slot {
        const std::type_info* type = nullptr;
        Answer answer{};
    };
    std::array<Slot, kSlots> slots_{};
};

}  // namespace lumora
