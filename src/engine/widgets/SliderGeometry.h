#pragma once

#include <algorithm>

#include "engine/widgets/UiRect.h"

namespace lumora {

// The knob of a slider travels between two points inset from the ends of
// its rectangle by the knob's radius (half the rectangle's height), so the
// knob never hangs over the ends. Drawing and dragging share these, so the
// knob stays under the finger.
struct SliderGeometry {
    static float KnobRadius(const ScreenRect& rect) { return rect.height / 2; }
    static float TravelStart(const ScreenRect& rect) { return rect.x + std::min(KnobRadius(rect), rect.width / 2); }
    static float TravelLength(const ScreenRect& rect) { return std::max(rect.width - 2 * KnobRadius(rect), 0.0f); }

    static float KnobX(const ScreenRect& rect, float fraction) {
        return TravelStart(rect) + std::clamp(fraction, 0.0f, 1.0f) * TravelLength(rect);
    }
    static float FractionAt(const ScreenRect& rect, float x) {
        const float length = TravelLength(rect);
        return length > 0 ? std::clamp((x - TravelStart(rect)) / length, 0.0f, 1.0f) : 0.0f;
    }
};

}  // namespace lumora
