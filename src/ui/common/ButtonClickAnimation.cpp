/*
 * Dims a label for 0.1 seconds with a routine that sets its alpha to 0.2 and then to 1.
 */
#include "ui/common/ButtonClickAnimation.h"

#include "engine/GameObject.h"

namespace lumora {

void ButtonClickAnimation::OnCreate() { text_button = gameObject().GetComponent<TextLabel>(); }

void ButtonClickAnimation::ButtonClick() {
    if (enabled && text_button && text_button->enabledGraphic) StartRoutine(ButtonClickAnima(text_button));
}

TimedRoutine ButtonClickAnimation::ButtonClickAnima(Ref<TextLabel> button) {
    button->color.a = chanelAlphaMin;
    co_await Wait(kBlink);
    // Tested again, since the label may have gone during the wait.
    if (button) button->color.a = 1;
}

}  // namespace lumora
