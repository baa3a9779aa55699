/*
 * Hit-tests the point where the pointer goes down and remembers what was there; those remembered
 * targets decide what later moves and the release mean. A slider or scrollbar takes over the
 * moves, and a scroll view does so once the drag is long enough. The resulting events pass through
 * Add into frame_, which Take empties, while the grab itself lasts across frames until Up or
 * Cancel.
 */
#include "engine/Pointer.h"

#include <algorithm>
#include <cmath>

#include "engine/ScreenLayout.h"
#include "engine/widgets/SliderGeometry.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Scrollbar.h"
#include "engine/widgets/Slider.h"

namespace lumora {

namespace {

template <class E>
bool SameDrag(const InputEvent& last, const E& next) {
    // Null when the last event is of another kind, so kind and target must both match.
    const E* previous = std::get_if<E>(&last);
    return previous && previous->target == next.target;
}

}  // namespace

void Pointer::Down(Scene& scene, ScreenSize screen, Vec2 point) {
    Cancel();
    held_ = true;
    const ScreenLayout::Target target = ScreenLayout(scene, screen).At(point);
    if (target.image) Add(TouchEvent{target.image});
    lastImage_ = target.image;
    pressed_ = target.button;
    slider_ = target.slider;
    scrollbar_ = target.scrollbar;
    // A slider or scrollbar inside a scroll view wins: with no view kept, the drag cannot turn
    // into content scrolling.
    view_ = slider_ || scrollbar_ ? Ref<ScrollView>() : target.scrollView;
    controlRect_ = target.controlRect;
    grabbedAt_ = point;
    grabbedValue_ = scrollbar_ ? scrollbar_->value() : 0;
    scrollRange_ = 0;
    // A tap on a slider's track or a scrollbar moves it there at once.
    if (slider_) Slide(point.x);
    if (scrollbar_) Scroll(point);
}

void Pointer::Move(Scene& scene, ScreenSize screen, Vec2 point) {
    if (!held_) return;
    if (slider_) return Slide(point.x);
    // Setting scrollbar_ makes this test fail from then on, so grabbedValue_ is captured once per
    // press.
    if (view_ && !scrollbar_ && std::abs(point.y - grabbedAt_.y) >= kScrollThreshold) StartScrolling();
    if (scrollbar_) return Scroll(point);
    const ScreenLayout::Target target = ScreenLayout(scene, screen).At(point);
    if (target.image && target.inWorld && target.image != lastImage_) {
        Add(TouchEvent{target.image});
        lastImage_ = target.image;
    }
}

void Pointer::Up(Scene& scene, ScreenSize screen, Vec2 point) {
    // The press counts if the release hits the same button and no scrolling has cleared pressed_
    // in between.
    if (held_ && pressed_ && ScreenLayout(scene, screen).At(point).button == pressed_) Add(PressEvent{pressed_});
    Cancel();
}

void Pointer::Tap(Scene& scene, ScreenSize screen, Vec2 point) {
    Down(scene, screen, point);
    Up(scene, screen, point);
}

void Pointer::Cancel() {
    held_ = false;
    lastImage_ = {};
    pressed_ = {};
    slider_ = {};
    scrollbar_ = {};
    view_ = {};
}

void Pointer::StartScrolling() {
    // Without a scrollbar there is nothing to scroll, so the button stays pressed.
    if (!view_->scrollbar) return;
    pressed_ = {};
    scrollbar_ = view_->scrollbar;
    grabbedValue_ = scrollbar_->value();
    // The content follows the finger exactly.
    scrollRange_ = std::max(view_->contentHeight - view_->viewHeight, 1.0f);
}

FrameInput Pointer::Take() {
    FrameInput taken = std::move(frame_);
    // Moving from a frame need not clear its back key flag, so it is reset here.
    frame_ = {};
    return taken;
}

void Pointer::Slide(float x) {
    if (!slider_) return;
    const float fraction = SliderGeometry::FractionAt(controlRect_, x);
    Add(SlideEvent{slider_, slider_->minValue + fraction * (slider_->maxValue - slider_->minValue)});
}

// On a bar at y 100 with height 200, a pointer at 150 gives 1 - 50/200 = 0.75. For content with
// range 400 grabbed at 0.5, moving 100 down gives 0.5 + 100/400 = 0.75.
void Pointer::Scroll(Vec2 point) {
    if (!scrollbar_) return;
    // A bar's handle sits under the pointer; a view's content moves with it.
    const float value = scrollRange_ > 0 ? grabbedValue_ + (point.y - grabbedAt_.y) / scrollRange_
                                         : 1 - (point.y - controlRect_.y) / std::max(controlRect_.height, 1.0f);
    Add(ScrollEvent{scrollbar_, std::clamp(value, 0.0f, 1.0f)});
}

void Pointer::Add(InputEvent event) {
    // Many motions in one frame move a drag once, to where the pointer ended.
    if (!frame_.events.empty()) {
        // Comparing with just the last event keeps the order: a slide, a touch and another slide
        // stay three events.
        InputEvent& last = frame_.events.back();
        const bool replaces = std::visit(
            [&](const auto& e) {
                using E = std::decay_t<decltype(e)>;
                if constexpr (std::is_same_v<E, SlideEvent> || std::is_same_v<E, ScrollEvent>) return SameDrag(last, e);
                return false;
            },
            event);
        if (replaces) {
            last = std::move(event);
            return;
        }
    }
    frame_.events.push_back(std::move(event));
}

}  // namespace lumora
