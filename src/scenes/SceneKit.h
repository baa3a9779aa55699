#pragma once

#include <functional>
#include <string>

#include "engine/GameObject.h"
#include "engine/Types.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/TextLabel.h"
#include "engine/widgets/UiRect.h"

// Small builders for the screens' interface objects, so a screen reads as
// its layout. Sizes are reference pixels of the 1080 x 1920 portrait screen.
namespace lumora::kit {

inline constexpr float kScreenWidth = 1080;
inline constexpr float kScreenHeight = 1920;

// The look shared by every screen.
namespace look {
inline constexpr Rgba kBackdrop{0.055f, 0.075f, 0.14f, 1};
inline constexpr Rgba kPanel{0.11f, 0.14f, 0.25f, 0.97f};
inline constexpr Rgba kButton{0.2f, 0.27f, 0.48f, 1};
inline constexpr Rgba kButtonAccent{0.33f, 0.55f, 1.0f, 1};
inline constexpr Rgba kText{0.94f, 0.95f, 1.0f, 1};
inline constexpr Rgba kTextSoft{0.7f, 0.75f, 0.9f, 1};
inline constexpr Rgba kWarning{1.0f, 0.45f, 0.45f, 1};
}  // namespace look

// An interface object placed by `place`, a UiRect already added.
GameObject& Box(GameObject& parent, std::string name, const std::function<void(GameObject&)>& place);

// A panel: a plain rounded background image that takes no touches.
GameObject& Panel(GameObject& parent, std::string name, Vec2 centre, Vec2 size, Rgba color = look::kPanel);

TextLabel& Label(GameObject& parent, std::string name, Vec2 centre, Vec2 size, float fontSize,
                 Rgba color = look::kText, std::string text = {});

// A button: a background and a label that is the button's touch target,
// bound to `handler` under `binding` ("Component.Handler" or with "(ARG)").
// Its label blinks when pressed, unless `blink` is off: a label whose alpha
// shows a choice must keep it.
TextLabel& ButtonLabel(GameObject& parent, std::string name, Vec2 centre, Vec2 size, std::string binding,
                       std::function<void()> handler, Rgba background = look::kButton, float fontSize = 50,
                       bool blink = true);

// A switch: a touchable, invisible plate bound to `handler`, with room for
// the labels that show its state (added by the caller as children).
GameObject& Switch(GameObject& parent, std::string name, Vec2 centre, Vec2 size, std::string binding,
                   std::function<void()> handler);

// A label that is a button of its own, e.g. a mode choice, with no plate.
TextLabel& TextButton(GameObject& parent, std::string name, Vec2 centre, Vec2 size, float fontSize,
                      std::string binding, std::function<void()> handler);

// Adds a blink of the label on every press of the button on the same object.
void AddBlink(TextLabel& buttonLabel);

}  // namespace lumora::kit
