#pragma once

#include <optional>
#include <string>

#include "platform/Types.h"

namespace lumora {

class Engine;
class Button;
class Slider;

// The answers of the driver's queries, one JSON object each, and the
// look-ups by name that the commands share.
namespace driver {

// `focus`: the binding the key focus is on, while it is shown.
std::string State(Engine& engine, const std::optional<std::string>& focus);
// `cursor`: the key cursor's point on the screen, while it is shown.
std::string Board(Engine& engine, const std::optional<Vec2>& cursor);
std::optional<std::string> Label(Engine& engine, const std::string& name);
std::optional<std::string> Shown(Engine& engine, const std::string& name);
std::optional<std::string> SliderState(Engine& engine, const std::string& binding);
std::string Prefs(Engine& engine);
std::string Audio(Engine& engine);

Button* FindButton(Engine& engine, const std::string& binding);
Slider* FindSlider(Engine& engine, const std::string& binding);

// No swap, burst, fall, fade, timed routine or screen load under way, and
// the game waits for the player: play is free or a panel covers the board.
bool AtRest(Engine& engine);

}  // namespace driver
}  // namespace lumora
