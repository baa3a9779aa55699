#pragma once

#include "engine/Component.h"
#include "engine/TimedRoutine.h"
#include "engine/widgets/TextLabel.h"

namespace lumora {

// Makes a button's label blink when it is pressed.
class ButtonClickAnimation : public Component {
public:
    static constexpr double kBlink = 0.1;

    void OnCreate() override;
    // Bound to the button's press, beside its own handler.
    void ButtonClick();

private:
    TimedRoutine ButtonClickAnima(Ref<TextLabel> button);

    Ref<TextLabel> text_button;
    float chanelAlphaMin = 0.2f;
};

}  // namespace lumora
