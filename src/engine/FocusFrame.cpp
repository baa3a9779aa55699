/*
 * Draws a rectangular outline from four stretched image bars held under one parent object. Show
 * builds that object on demand, on whichever scene it is given, and moves the bars only when the
 * rectangle changes. Hide just clears the shown flag, so the bars keep their place for the next
 * Show.
 */
#include "engine/FocusFrame.h"

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/widgets/Image.h"

namespace lumora {

namespace {

// A warm gold that stands out on the dark panels and on every figure colour.
constexpr Rgba kFrameColor{1.0f, 0.80f, 0.25f, 1};

void Place(UiRect& bar, float left, float top, float width, float height) {
    bar.anchorMin = bar.anchorMax = {0, 0};
    bar.offsetMin = {left, top};
    bar.offsetMax = {left + width, top + height};
}

}  // namespace

void FocusFrame::Build(Scene& scene) {
    GameObject& frame = scene.CreateObject(kObjectName);
    UiRect::Fill(frame);
    for (auto& bar : bars_) {
        GameObject& object = frame.AddChild("Bar");
        bar = RefTo(object.AddComponent<UiRect>());
        auto& image = object.AddComponent<Image>();
        image.color = kFrameColor;
        image.touchable = false;
    }
    object_ = frame.ref();
    // Clearing the rectangle makes Show place the new bars even when it is asked for the same one
    // as before.
    around_ = {};
}

void FocusFrame::Show(Scene& scene, const ScreenRect& rect) {
    if (!object_ || &object_->scene() != &scene) Build(scene);
    object_->SetShown(true);
    // Unchanged bars leave the frame as it was drawn.
    if (rect == around_ && around_.width > 0) return;
    around_ = rect;
    const float left = rect.x - kReach;
    const float top = rect.y - kReach;
    const float width = rect.width + 2 * kReach;
    const float height = rect.height + 2 * kReach;
    // The side bars fit between the top and bottom ones, so no corner is drawn twice. A 100 by 50
    // rectangle gives an outer frame of 124 by 74 and sides 58 high.
    const float side = height - 2 * kThickness;
    Place(*bars_[0], left, top, width, kThickness);
    Place(*bars_[1], left, top + height - kThickness, width, kThickness);
    Place(*bars_[2], left, top + kThickness, kThickness, side);
    Place(*bars_[3], left + width - kThickness, top + kThickness, kThickness, side);
}

void FocusFrame::Hide() {
    if (object_) object_->SetShown(false);
}

bool FocusFrame::shown() const { return object_ && object_->IsShownSelf(); }

}  // namespace lumora
