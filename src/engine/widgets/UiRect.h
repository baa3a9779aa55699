#pragma once

#include "engine/Component.h"
#include "engine/Types.h"

namespace lumora {

class GameObject;

// A rectangle in screen pixels of the reference resolution, origin at the
// top left, y growing downwards.
struct ScreenRect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
    bool Contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x < x + width && p.y < y + height; }
    friend bool operator==(const ScreenRect&, const ScreenRect&) = default;
};

// Places an interface object inside its parent's rectangle: the anchors are
// fractions of the parent's size (0,0 top left, 1,1 bottom right), the
// offsets are pixels added to the anchored corners. An interface object
// without a UiRect fills its parent's rectangle.
class UiRect : public Component {
public:
    Vec2 anchorMin{0, 0};
    Vec2 anchorMax{1, 1};
    Vec2 offsetMin{0, 0};
    Vec2 offsetMax{0, 0};

    ScreenRect Place(const ScreenRect& parent) const;

    // Fills the parent, inset by `margin` pixels on every side.
    static UiRect& Fill(GameObject& object, float margin = 0);
    // A box of `size` whose centre sits at `anchor` of the parent plus `offset`.
    static UiRect& Box(GameObject& object, Vec2 anchor, Vec2 size, Vec2 offset = {});
    // A band across the parent's width, `top` pixels from its top, `height` high.
    static UiRect& Row(GameObject& object, float top, float height, float sideMargin = 0);
};

// The object's rectangle within `screen`, walking up through its parents.
ScreenRect LayoutRect(const GameObject& object, const ScreenRect& screen);

}  // namespace lumora
