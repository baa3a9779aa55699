/*
 * Works out where objects stand on the screen in pixels and which control a point reaches. The
 * constructor takes the scale and position from the active camera, and ToScreen and Place use them
 * for objects in the world, while interface objects are placed within their parent's rectangle. At
 * walks the shown objects to find the one hit, then climbs its parents to find the control and the
 * scroll view that answer for it. Pixel y grows downwards, world y upwards.
 */
#include "engine/ScreenLayout.h"

#include <algorithm>
#include <map>

#include "engine/media/Camera.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Scrollbar.h"
#include "engine/widgets/Slider.h"

namespace lumora {

namespace {

// A screen without a camera is seen as through a default one at the origin.
constexpr float kDefaultOrthographicSize = 5;

// The first active camera in creation order wins; null tells the constructor to use the default
// view.
const Camera* ActiveCamera(Scene& scene) {
    const Component* found = scene.FirstComponentWhere([](const Component& c) {
        const auto* camera = ScreenLayout::As<Camera>(c);
        return camera && camera->IsActive();
    });
    return found ? ScreenLayout::As<Camera>(*found) : nullptr;
}

// A button answers for the object of its touch target, which may differ
// from the button's own object.
std::map<const GameObject*, Button*> ButtonsByTarget(Scene& scene) {
    std::map<const GameObject*, Button*> buttons;
    scene.ForEachComponent([&](Component& c) {
        if (auto* button = const_cast<Button*>(ScreenLayout::As<Button>(c)); button && button->target) {
            // emplace keeps an existing entry, so when two buttons share a target the one created
            // first answers for it.
            buttons.emplace(&button->target->gameObject(), button);
        }
    });
    return buttons;
}

// An object for which none of these tests holds lets the touch through to whatever At found before
// it, so a button that cannot be pressed blocks nothing unless its object takes touches in another
// way.
bool TakesTouches(const GameObject& object, const std::map<const GameObject*, Button*>& buttons) {
    if (const auto* image = ScreenLayout::Find<Image>(object); image && image->CanBeTouched()) return true;
    if (const auto* slider = ScreenLayout::Find<Slider>(object); slider && slider->CanBeDragged()) return true;
    if (const auto* bar = ScreenLayout::Find<Scrollbar>(object); bar && bar->CanBeDragged()) return true;
    if (const auto* view = ScreenLayout::Find<ScrollView>(object); view && view->IsActive() && view->scrollbar) return true;
    const auto it = buttons.find(&object);
    return it != buttons.end() && it->second->CanBePressed();
}

}  // namespace

const GameObject* ScreenLayout::ClippedContent(const GameObject& object) {
    const auto* view = Find<ScrollView>(object);
    return view && view->content ? &view->content->gameObject() : nullptr;
}

// Rectangles that do not meet give a size of zero, not a negative one: x from 0 to 100 against x
// from 150 to 200 gives left 150, right 100 and so width 0.
ScreenRect ScreenLayout::Intersect(const ScreenRect& a, const ScreenRect& b) {
    const float left = std::max(a.x, b.x);
    const float top = std::max(a.y, b.y);
    const float right = std::min(a.x + a.width, b.x + b.width);
    const float bottom = std::min(a.y + a.height, b.y + b.height);
    return {left, top, std::max(right - left, 0.0f), std::max(bottom - top, 0.0f)};
}

ScreenLayout::ScreenLayout(Scene& scene, ScreenSize screen)
    : scene_(&scene), screenRect_{0, 0, static_cast<float>(screen.width), static_cast<float>(screen.height)} {
    const Camera* camera = ActiveCamera(scene);
    const float size = camera ? camera->orthographicSize : kDefaultOrthographicSize;
    cameraAt_ = camera ? camera->gameObject().WorldPosition() : Vec2{};
    // The orthographic size is half the height of the view in world units: 1080 pixels at size 5
    // give 1080 / 10 = 108 pixels per unit. A size of zero or less falls back to 1, which avoids
    // dividing by zero or a mirrored picture.
    pixelsPerUnit_ = size > 0 ? screenRect_.height / (2 * size) : 1;
}

// The camera's position lands in the middle of the screen. At 1920 x 1080 and 108 pixels per unit,
// with the camera at the origin, world (1, 1) becomes (1068, 432); y is subtracted because the two
// axes point opposite ways.
Vec2 ScreenLayout::ToScreen(Vec2 world) const {
    return {screenRect_.width / 2 + (world.x - cameraAt_.x) * pixelsPerUnit_,
            screenRect_.height / 2 - (world.y - cameraAt_.y) * pixelsPerUnit_};
}

ScreenLayout::Placement ScreenLayout::Place(const GameObject& object, const ScreenRect& parentRect,
                                  bool parentIsInterface) const {
    const UiRect* rect = Find<UiRect>(object);
    // An object's own UiRect comes first, whatever its parent is.
    if (rect) return {rect->Place(parentRect), false, screenRect_};
    // A plain object inside the interface takes over its parent's whole rectangle, so that
    // children below it still have one to be placed in.
    if (parentIsInterface) return {parentRect, false, screenRect_};
    const Vec2 centre = ToScreen(object.WorldPosition());
    // An object in the world counts as a square of one unit around its position, whatever it
    // draws.
    const float half = pixelsPerUnit_ / 2;
    return {{centre.x - half, centre.y - half, pixelsPerUnit_, pixelsPerUnit_}, true, screenRect_};
}

ScreenLayout::Target ScreenLayout::At(Vec2 point) const {
    const auto buttons = ButtonsByTarget(*scene_);
    GameObject* hit = nullptr;
    bool hitInWorld = false;
    ForEachShown([&](GameObject& object, const Placement& placement) {
        if (placement.rect.Contains(point) && placement.clip.Contains(point) && TakesTouches(object, buttons)) {
            // Each later hit replaces the earlier one, so the last object visited that takes the
            // touch wins.
            hit = &object;
            hitInWorld = placement.inWorld;
        }
    });
    Target target;
    if (!hit) return target;
    target.inWorld = hitInWorld;
    if (auto* image = hit->FindComponent<Image>(); image && image->CanBeTouched()) target.image = RefTo(*image);
    Resolve(*hit, buttons, target);
    // The scroll view is sought apart from the control, so a touch on a button inside a list
    // reports both. The nearest active view with a scrollbar is taken.
    for (GameObject* o = hit; o && o != &scene_->root(); o = o->parent()) {
        if (auto* view = o->FindComponent<ScrollView>(); view && view->IsActive() && view->scrollbar) {
            target.scrollView = RefTo(*view);
            break;
        }
    }
    return target;
}

std::optional<ScreenLayout::Placement> ScreenLayout::PlacementOf(const GameObject& object) const {
    // Hidden objects are answered here without walking the scene.
    if (!object.IsShown()) return std::nullopt;
    std::optional<Placement> found;
    ForEachShown([&](GameObject& shown, const Placement& placement) {
        if (&shown == &object) found = placement;
    });
    return found;
}

void ScreenLayout::Resolve(GameObject& hit, const std::map<const GameObject*, Button*>& buttons, Target& target) const {
    // Climbs from the hit object, so a touch on a picture inside a button reaches that button. The
    // nearest object with a working control wins, and on one object a slider goes before a
    // scrollbar and a scrollbar before a button.
    for (GameObject* o = &hit; o && o != &scene_->root(); o = o->parent()) {
        if (auto* slider = o->FindComponent<Slider>(); slider && slider->CanBeDragged()) {
            target.slider = RefTo(*slider);
            // Only sliders and scrollbars fill in controlRect; for a button it keeps its default.
            target.controlRect = LayoutRect(*o, screenRect_);
            return;
        }
        if (auto* bar = o->FindComponent<Scrollbar>(); bar && bar->CanBeDragged()) {
            target.scrollbar = RefTo(*bar);
            target.controlRect = LayoutRect(*o, screenRect_);
            return;
        }
        if (const auto it = buttons.find(o); it != buttons.end() && it->second->CanBePressed()) {
            target.button = RefTo(*it->second);
            return;
        }
    }
}

}  // namespace lumora
