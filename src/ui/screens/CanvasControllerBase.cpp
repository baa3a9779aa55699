/*
 * Gives panel controllers their way to the Canvas, its click sound and panel switching. A subclass
 * that overrides OnCreate must call this one, or canvas_ stays empty and Click and canvas() have
 * nothing to dereference.
 */
#include "ui/screens/CanvasControllerBase.h"

#include "ui/screens/Canvas.h"
#include "ui/settings/SoundPlayer.h"

namespace lumora {

void CanvasControllerBase::OnCreate() { canvas_ = gameObject().GetComponent<Canvas>(); }

void CanvasControllerBase::Click() {
    if (canvas_->soundPlayer) canvas_->soundPlayer->Sound_ClickButton();
}

void CanvasControllerBase::Switch(const Ref<GameObject>& hide, const Ref<GameObject>& show) {
    hide->SetShown(false);
    show->SetShown(true);
}

void SetShownIfNeeded(const Ref<GameObject>& object, bool shown) {
    if (object && object->IsShownSelf() != shown) object->SetShown(shown);
}

}  // namespace lumora
