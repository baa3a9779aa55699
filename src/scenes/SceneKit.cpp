/*
 * Creates the objects that the screens are made of. Each builder adds a child to the parent,
 * places it, adds its components and returns a reference, so the caller can adjust it or keep a
 * Ref to it. Apart from Box, where the caller places the object, positions are a centre and a size
 * from the parent's top-left corner. Buttons collect their actions in onClick: the given handler
 * goes in first and the blink, where wanted, after it.
 */
#include "scenes/SceneKit.h"

#include "ui/common/ButtonClickAnimation.h"

namespace lumora::kit {

// Runs place at once and does not keep it, so a lambda with references to the caller's locals is
// fine here.
GameObject& Box(GameObject& parent, std::string name, const std::function<void(GameObject&)>& place) {
    GameObject& object = parent.AddChild(std::move(name));
    place(object);
    return object;
}

namespace {
// Centre and size in pixels of the parent's top-left corner.
void Place(GameObject& object, Vec2 centre, Vec2 size) { UiRect::Box(object, {0, 0}, size, centre); }
}  // namespace

GameObject& Panel(GameObject& parent, std::string name, Vec2 centre, Vec2 size, Rgba color) {
    GameObject& panel = parent.AddChild(std::move(name));
    Place(panel, centre, size);
    auto& background = panel.AddComponent<Image>();
    background.color = color;
    background.touchable = false;
    return panel;
}

TextLabel& Label(GameObject& parent, std::string name, Vec2 centre, Vec2 size, float fontSize, Rgba color,
                 std::string text) {
    GameObject& object = parent.AddChild(std::move(name));
    Place(object, centre, size);
    auto& label = object.AddComponent<TextLabel>();
    label.fontSize = fontSize;
    label.color = color;
    label.text = std::move(text);
    // Plain labels let touches pass, so a text lying over a button does not block it. TextButton
    // turns this back on.
    label.touchable = false;
    return label;
}

TextLabel& ButtonLabel(GameObject& parent, std::string name, Vec2 centre, Vec2 size, std::string binding,
                       std::function<void()> handler, Rgba background, float fontSize, bool blink) {
    GameObject& object = parent.AddChild(std::move(name));
    Place(object, centre, size);
    auto& plate = object.AddComponent<Image>();
    plate.color = background;
    // The plate gives up touches and the label, which fills the same rectangle, takes them. The
    // whole area of the button therefore responds, not just the letters.
    plate.touchable = false;
    auto& label = object.AddComponent<TextLabel>();
    label.fontSize = fontSize;
    label.color = look::kText;
    label.bold = true;
    auto& button = object.AddComponent<Button>();
    button.target = RefTo<Graphic>(label);
    button.onClick.push_back({std::move(binding), std::move(handler)});
    // Has to come after the Button is added, because AddBlink looks it up on the same object.
    if (blink) AddBlink(label);
    return label;
}

GameObject& Switch(GameObject& parent, std::string name, Vec2 centre, Vec2 size, std::string binding,
                   std::function<void()> handler) {
    GameObject& object = parent.AddChild(std::move(name));
    Place(object, centre, size);
    auto& plate = object.AddComponent<Image>();
    plate.color = {1, 1, 1, 0.06f};
    auto& button = object.AddComponent<Button>();
    // Here the plate itself is the target, unlike in ButtonLabel, so labels added over it should
    // not be touchable.
    button.target = RefTo<Graphic>(plate);
    button.onClick.push_back({std::move(binding), std::move(handler)});
    return object;
}

TextLabel& TextButton(GameObject& parent, std::string name, Vec2 centre, Vec2 size, float fontSize,
                      std::string binding, std::function<void()> handler) {
    TextLabel& label = Label(parent, std::move(name), centre, size, fontSize);
    label.touchable = true;
    auto& button = label.gameObject().AddComponent<Button>();
    button.target = RefTo<Graphic>(label);
    button.onClick.push_back({std::move(binding), std::move(handler)});
    return label;
}

// The object must already have a Button, as the lookup is dereferenced unchecked. Call it once per
// button: a second call would add another animation and another onClick entry, and each press
// would start both.
void AddBlink(TextLabel& buttonLabel) {
    GameObject& object = buttonLabel.gameObject();
    auto& blink = object.AddComponent<ButtonClickAnimation>();
    object.FindComponent<Button>()->onClick.push_back({"ButtonClickAnimation.ButtonClick", [&blink] { blink.ButtonClick(); }});
}

}  // namespace lumora::kit
