#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Letterbox.h"
#include "engine/PlayerInput.h"

namespace lumora {

class GameObject;
class Slider;

// One run of the game as a front-end drives it: the engine, the player's
// input, the conversion from the front-end's screen pixels to the
// reference layout, and the frame step. The window, the browser page, the
// headless driver, the bot, the benchmarks and the tests' world supply only
// their events (as values, in their screen's pixels), their clock and their
// present. A scripted press is a tap at the control's centre on that
// screen, through the same conversion and hit test as a finger's, so a
// control that is covered or hidden is not pressed.
class GameSession {
public:
    GameSession(Services services, std::uint64_t seed, ScreenSize reference = {});
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    Engine& engine() { return engine_; }
    const Engine& engine() const { return engine_; }
    const KeyNavigator& keys() const { return input_.keys(); }

    // The front-end's screen in its own pixels, into which the reference
    // layout is letterboxed; until set, the reference itself.
    void SetScreen(ScreenSize screen) { screen_ = screen; }
    ScreenSize screen() const { return screen_.value_or(engine_.screen()); }
    Letterbox letterbox() const;
    Vec2 ToReference(Vec2 screenPoint) const { return letterbox().ToReference(screenPoint); }
    Vec2 ToScreen(Vec2 referencePoint) const;

    // A pointer (the mouse, a finger) at a point of the screen, in its
    // pixels. Going down hides the key cursor and focus.
    void PointerDown(Vec2 at);
    void PointerMove(Vec2 at);
    void PointerUp(Vec2 at);
    // The pointer is lost (focus gone, window left): nothing is pressed.
    void PointerCancel() { input_.PointerCancel(); }
    // Down and up at one point.
    void Tap(Vec2 at);
    // A key of the keyboard or a game controller's button.
    void Press(Key key);
    void BackKey() { input_.BackKey(); }
    // A drag of the slider to `value`.
    void Drag(Slider& slider, float value) { input_.Drag(slider, value); }

    // A tap at the centre of the control bound to `binding`, if it can be
    // used now; whatever is on top there receives it. False when no control
    // has that binding.
    bool TapControl(const std::string& binding);
    // A tap at the centre of the object, if it is shown (a tile's touch area).
    bool TapObject(const GameObject& object);

    // Presses made by the session itself, in order: each waits until its
    // control can be used and `gap` seconds of game time have passed since
    // the last one, then is tapped.
    void Script(std::vector<std::string> presses, double gap);
    bool ScriptDone() const { return scripted_ >= script_.size(); }

    // Work after each frame, in the order added: the store's commits, the
    // front-end's events.
    void AfterEachFrame(std::function<void()> work) { afterFrame_.push_back(std::move(work)); }

    // The frame step: this frame's input, the engine's frame, the key cursor
    // and focus follow the screen, the script, then the after-frame work.
    void RunFrame(double deltaTime);

    // The engine time of the next frame with work to do (Engine::NextDueTime),
    // or now while input or a scripted press waits for a frame.
    double NextDueTime();

private:
    void TapReference(Vec2 point);
    void FollowScript();

    Engine engine_;
    PlayerInput input_;
    std::optional<ScreenSize> screen_;
    std::vector<std::string> script_;
    std::size_t scripted_ = 0;
    double scriptGap_ = 0;
    double nextScriptedAt_ = 0;
    std::vector<std::function<void()>> afterFrame_;
};

}  // namespace lumora
