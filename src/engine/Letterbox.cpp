/*
 * Fits a reference screen into the output at the smaller of the two axis ratios, then converts
 * rectangles and points between the two spaces with that scale and the area's corner. Sides below
 * 1 count as 1, so the scale stays above zero and ToReference can divide by it.
 */
#include "engine/Letterbox.h"

#include <algorithm>
#include <cmath>

namespace lumora {

Letterbox::Letterbox(ScreenSize reference, int outputWidth, int outputHeight)
    : reference_(reference), outputWidth_(outputWidth), outputHeight_(outputHeight) {
    const float refW = static_cast<float>(std::max(reference.width, 1));
    const float refH = static_cast<float>(std::max(reference.height, 1));
    const float outW = static_cast<float>(std::max(outputWidth, 1));
    const float outH = static_cast<float>(std::max(outputHeight, 1));
    scale_ = std::min(outW / refW, outH / refH);
    const float width = std::round(refW * scale_);
    const float height = std::round(refH * scale_);
    // Reference 100x200 in output 301x400: scale 2, area 200x400, left bar 50.5 floored to 50.
    area_ = {std::floor((outW - width) / 2), std::floor((outH - height) / 2), width, height};
}

ScreenRect Letterbox::ToOutput(const ScreenRect& r) const {
    return {area_.x + r.x * scale_, area_.y + r.y * scale_, r.width * scale_, r.height * scale_};
}

Vec2 Letterbox::ToReference(Vec2 output) const {
    return {(output.x - area_.x) / scale_, (output.y - area_.y) / scale_};
}

}  // namespace lumora
