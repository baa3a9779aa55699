#pragma once

#include "engine/Engine.h"
#include "engine/Types.h"
#include "engine/widgets/UiRect.h"

namespace lumora {

// Fits the reference screen into the window's pixels at one scale for both
// axes, centred, so that proportions never change whatever the window's
// shape; what is left over are the bars.
class Letterbox {
public:
    Letterbox() = default;
    Letterbox(ScreenSize reference, int outputWidth, int outputHeight);

    // Output pixels per reference pixel.
    float scale() const { return scale_; }
    // The game's area in output pixels, on whole pixels so no seam shows.
    const ScreenRect& area() const { return area_; }
    ScreenSize reference() const { return reference_; }
    int outputWidth() const { return outputWidth_; }
    int outputHeight() const { return outputHeight_; }

    ScreenRect ToOutput(const ScreenRect& reference) const;
    Vec2 ToReference(Vec2 output) const;

private:
    ScreenSize reference_;
    int outputWidth_ = 0;
    int outputHeight_ = 0;
    float scale_ = 1;
    ScreenRect area_;
};

}  // namespace lumora
