#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Types.h"

namespace lumora {

class Engine;
class Button;
class Slider;
class DriverEvents;
class KeyNavigator;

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

// A query line's answer: its JSON, or why it cannot be answered (a word
// missing, a name that names nothing).
struct Answer {
    std::string json;
    std::string error;
};
// The answer of the query `words` (state, board, label NAME, shown NAME,
// slider BINDING, prefs, audio, events), or nothing if they are no query;
// `keys` shows where the key focus and cursor are.
std::optional<Answer> Ask(Engine& engine, const KeyNavigator& keys, const std::vector<std::string>& words,
                          DriverEvents& events);

Button* FindButton(Engine& engine, const std::string& binding);
Slider* FindSlider(Engine& engine, const std::string& binding);

// No swap, burst, fall, fade, timed routine or screen load under way, and
// the game waits for the player: play is free or a panel covers the board.
bool AtRest(Engine& engine);

}  // namespace driver
}  // namespace lumora
