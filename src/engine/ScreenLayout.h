#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <typeinfo>

#include "engine/Engine.h"
#include "engine/Ref.h"
#include "engine/TypeMemo.h"
#include "engine/Types.h"
#include "engine/widgets/UiRect.h"

namespace lumora {

class Button;
class GameObject;
class Image;
class Scene;
class Scrollbar;
class ScrollView;
class Slider;

// Where a screen's objects stand on the screen, in reference pixels, and
// which control lies under a point (the hit test). An object with a UiRect on itself or on
// an ancestor is an interface object laid out by its rectangles; every
// other object stands in the world and is seen through the screen's camera
// as a box of one unit centred on its position. The renderer draws through
// the same placement, so what the player sees is what the player touches.
class ScreenLayout {
public:
    struct Placement {
        ScreenRect rect;
        bool inWorld = false;
        // What of the screen the object may show on: all of it, or, for a
        // scroll view's content, the view's rectangle.
        ScreenRect clip;
    };

    // What a touch at a point reaches: the touchable image there (if the
    // object hit is one) and the control that takes the touch, found on the
    // object hit or else on its nearest ancestor, the way a tap on a
    // button's caption or a slider's knob reaches the button or slider.
    struct Target {
        Ref<Image> image;
        Ref<Button> button;
        Ref<Slider> slider;
        Ref<Scrollbar> scrollbar;
        ScreenRect controlRect;  // the rectangle of the slider or scrollbar
        // The scroll view the object hit sits in, if any: a drag there
        // scrolls it, even one that starts on a button in its content.
        Ref<ScrollView> scrollView;
        bool inWorld = false;    // the object hit stands in the world
        bool Empty() const { return !image && !button && !slider && !scrollbar; }
    };

    ScreenLayout(Scene& scene, ScreenSize screen);

    // Every shown object in draw order (parents before children, siblings
    // in order) with its placement; a hidden object's subtree is skipped.
    template <class Visit>
    void ForEachShown(Visit&& visit) const;

    // The topmost target (last in draw order) under `point`.
    Target At(Vec2 point) const;
    // Where the object stands, or nothing when it or a parent is hidden.
    std::optional<Placement> PlacementOf(const GameObject& object) const;

    // The component as a T, or null: a dynamic_cast whose answer is kept per
    // component type, since the renderer asks it of every component on the
    // screen every frame and a failing dynamic_cast compares type names.
    template <class T>
    static const T* As(const Component& component);
    // The first component of type T on the object, or null (FindComponent, cheaper).
    template <class T>
    static T* Find(const GameObject& object);

    float pixelsPerUnit() const { return pixelsPerUnit_; }
    Vec2 ToScreen(Vec2 world) const;
    Placement Place(const GameObject& object, const ScreenRect& parentRect, bool parentIsInterface) const;

private:
    template <class Visit>
    void Walk(GameObject& object, const ScreenRect& parentRect, bool parentIsInterface, const ScreenRect& clip,
              Visit& visit) const;
    // The content object a scroll view on `object` clips, if any.
    static const GameObject* ClippedContent(const GameObject& object);
    static ScreenRect Intersect(const ScreenRect& a, const ScreenRect& b);
    void Resolve(GameObject& hit, const std::map<const GameObject*, Button*>& buttons, Target& target) const;

    Scene* scene_;
    ScreenRect screenRect_;
    Vec2 cameraAt_;
    float pixelsPerUnit_ = 1;
};

template <class T>
const T* ScreenLayout::As(const Component& component) {
    thread_local TypeMemo<bool, 64> isA;
    const bool is = isA.Of(typeid(component), [&] { return dynamic_cast<const T*>(&component) != nullptr; });
    return is ? static_cast<const T*>(&component) : nullptr;
}

template <class T>
T* ScreenLayout::Find(const GameObject& object) {
    for (const auto& c : object.components()) {
        if (const T* found = As<T>(*c)) return const_cast<T*>(found);
    }
    return nullptr;
}

template <class Visit>
void ScreenLayout::ForEachShown(Visit&& visit) const {
    for (const auto& top : scene_->root().children()) Walk(*top, screenRect_, false, screenRect_, visit);
}

template <class Visit>
void ScreenLayout::Walk(GameObject& object, const ScreenRect& parentRect, bool parentIsInterface, const ScreenRect& clip,
                   Visit& visit) const {
    if (!object.IsShownSelf()) return;
    Placement placement = Place(object, parentRect, parentIsInterface);
    placement.clip = clip;
    visit(object, placement);
    // An interface object under a world object is laid out against the screen,
    // as LayoutRect does.
    const ScreenRect& childParent = placement.inWorld ? screenRect_ : placement.rect;
    const GameObject* clipped = ClippedContent(object);
    for (const auto& child : object.children()) {
        const ScreenRect childClip = child.get() == clipped ? Intersect(clip, placement.rect) : clip;
        Walk(*child, childParent, !placement.inWorld, childClip, visit);
    }
}

}  // namespace lumora
