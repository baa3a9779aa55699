#pragma once

#include "engine/Component.h"

namespace lumora {

// A scrollbar whose value always lies within 0..1.
class Scrollbar : public Component {
public:
    float value() const { return value_; }
    void SetValue(float value) { value_ = value < 0 ? 0 : (value > 1 ? 1 : value); }
    bool CanBeDragged() const { return IsActive(); }

private:
    float value_ = 1;
};

}  // namespace lumora
