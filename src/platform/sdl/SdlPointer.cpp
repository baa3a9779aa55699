/*
 * Turns a pointer's presses, motions and releases into input events that gather in frame_ until
 * Take hands them over. Down finds what lies under the point and remembers it; Move then drags the
 * held slider or scrollbar, or touches further images, and Up completes a button press. Cancel
 * ends the gesture but leaves events already gathered in place.
 */
#include "platform/sdl/SdlPointer.h"

#include <algorithm>

#include "platform/HitTest.h"
#include "platform/sdl/SliderGeometry.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Scrollbar.h"
#include "platform/widgets/Slider.h"

namespace lumora {

namespace {

// A tall, narrow scrollbar is the bar itself, whose handle follows the
// pointer; a wider one is the view it scrolls, whose content follows the
// finger.
bool IsBar(const ScreenRect& rect) { return rect.width * 3 < rect.height; }

template <class E>
bool SameDrag(const InputEvent& last, const E& next) {
    const E* previous = std::get_if<E>(&last);
    return previous && previous->target == next.target;
}

}  // namespace

void SdlPointer::Down(Scene& scene, ScreenSize screen, Vec2 point) {
    // Clears a gesture whose release never arrived.
    Cancel();
    held_ = true;
    const HitTest::Target target = HitTest(scene, screen).At(point);
    if (target.image) Add(TouchEvent{target.image});
    lastImage_ = target.image;
    pressed_ = target.button;
    slider_ = target.slider;
    scrollbar_ = target.scrollbar;
    // Kept for the whole drag, so later motions are measured against it even when the pointer has
    // left the control.
    controlRect_ = target.controlRect;
    grabbedAt_ = point;
    grabbedValue_ = scrollbar_ ? scrollbar_->value() : 0;
    // A tap on a slider's track or a bar moves it there at once.
    if (slider_) Slide(point.x);
    if (scrollbar_ && IsBar(controlRect_)) Scroll(point);
}

void SdlPointer::Move(Scene& scene, ScreenSize screen, Vec2 point) {
    if (!held_) return;
    if (slider_) return Slide(point.x);
    if (scrollbar_) return Scroll(point);
    const HitTest::Target target = HitTest(scene, screen).At(point);
    // Passing from image A to B and back gives touches A, B, A, but resting on A gives just one.
    if (target.image && target.inWorld && target.image != lastImage_) {
        Add(TouchEvent{target.image});
        lastImage_ = target.image;
    }
}

void SdlPointer::Up(Scene& scene, ScreenSize screen, Vec2 point) {
    // The release must land on the button first pressed; sliding off before letting go drops the
    // press.
    if (held_ && pressed_ && HitTest(scene, screen).At(point).button == pressed_) Add(PressEvent{pressed_});
    Cancel();
}

void SdlPointer::Cancel() {
    held_ = false;
    lastImage_ = {};
    pressed_ = {};
    slider_ = {};
    scrollbar_ = {};
}

FrameInput SdlPointer::Take() {
    FrameInput taken = std::move(frame_);
    // A moved-from value is unspecified, so the next frame's input is emptied explicitly.
    frame_ = {};
    return taken;
}

void SdlPointer::Slide(float x) {
    if (!slider_) return;
    const float fraction = SliderGeometry::FractionAt(controlRect_, x);
    Add(SlideEvent{slider_, slider_->minValue + fraction * (slider_->maxValue - slider_->minValue)});
}

void SdlPointer::Scroll(Vec2 point) {
    if (!scrollbar_ || controlRect_.height <= 0) return;
    // The top of a bar means 1 and its bottom 0. In a view 400 high grabbed at 0.5, moving 100
    // down gives 0.75.
    const float value = IsBar(controlRect_) ? 1 - (point.y - controlRect_.y) / controlRect_.height
                                            : grabbedValue_ + (point.y - grabbedAt_.y) / controlRect_.height;
    Add(ScrollEvent{scrollbar_, std::clamp(value, 0.0f, 1.0f)});
}

void SdlPointer::Add(InputEvent event) {
    // Many motions in one frame move a drag once, to where the pointer ended.
    if (!frame_.events.empty()) {
        // Only the newest event may be replaced, which preserves the order of drags and touches.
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
