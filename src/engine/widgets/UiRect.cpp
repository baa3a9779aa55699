/*
 * Computes interface rectangles from anchors and offsets, and offers ready-made layouts that add a
 * UiRect to an object. LayoutRect resolves the parents first, since each rectangle is placed
 * within its parent's.
 */
#include "engine/widgets/UiRect.h"

#include "engine/GameObject.h"

namespace lumora {

// In a parent at x 100, 200 wide, anchors 0 and 1 with offsets 10 and -10 give left 110 and width
// 180.
ScreenRect UiRect::Place(const ScreenRect& parent) const {
    const float left = parent.x + anchorMin.x * parent.width + offsetMin.x;
    const float top = parent.y + anchorMin.y * parent.height + offsetMin.y;
    const float right = parent.x + anchorMax.x * parent.width + offsetMax.x;
    const float bottom = parent.y + anchorMax.y * parent.height + offsetMax.y;
    return {left, top, right - left, bottom - top};
}

// Relies on the default anchors, which span the parent; the far offsets are negative to move
// inwards.
UiRect& UiRect::Fill(GameObject& object, float margin) {
    auto& rect = object.AddComponent<UiRect>();
    rect.offsetMin = {margin, margin};
    rect.offsetMax = {-margin, -margin};
    return rect;
}

UiRect& UiRect::Box(GameObject& object, Vec2 anchor, Vec2 size, Vec2 offset) {
    auto& rect = object.AddComponent<UiRect>();
    // Both anchors at one point keep the size independent of the parent's.
    rect.anchorMin = rect.anchorMax = anchor;
    rect.offsetMin = {offset.x - size.x / 2, offset.y - size.y / 2};
    rect.offsetMax = {offset.x + size.x / 2, offset.y + size.y / 2};
    return rect;
}

UiRect& UiRect::Row(GameObject& object, float top, float height, float sideMargin) {
    auto& rect = object.AddComponent<UiRect>();
    rect.anchorMin = {0, 0};
    rect.anchorMax = {1, 0};
    rect.offsetMin = {sideMargin, top};
    rect.offsetMax = {-sideMargin, top + height};
    return rect;
}

// The recursion ends at an object without a parent, which is placed in `screen`.
ScreenRect LayoutRect(const GameObject& object, const ScreenRect& screen) {
    const ScreenRect parent = object.parent() ? LayoutRect(*object.parent(), screen) : screen;
    const UiRect* rect = object.FindComponent<UiRect>();
    return rect ? rect->Place(parent) : parent;
}

}  // namespace lumora
