/*
 * Moves the content to match the scrollbar each frame.
 */
#include "engine/widgets/ScrollView.h"

#include <algorithm>

namespace lumora {

float ScrollView::ContentOffset(float value) const {
    // Content 500 in a view of 200 at 0.5 gives -150.
    return -(1 - value) * std::max(0.0f, contentHeight - viewHeight);
}

void ScrollView::OnFrame() {
    if (!scrollbar || !content) return;
    const float offset = ContentOffset(scrollbar->value());
    content->offsetMin.y = offset;
    content->offsetMax.y = offset + contentHeight;
}

}  // namespace lumora
