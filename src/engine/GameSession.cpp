/*
 * Joins a front-end's pointer, key and scripted input to the engine's frame. Points arrive in
 * screen pixels, go through the letterbox into reference coordinates and collect in the player
 * input, which RunFrame hands to the engine. Scripted and bound presses start from a control's
 * reference position and are converted to screen pixels first, so they take the same path back as
 * a finger. Without a current scene, pointer and key events are dropped.
 */
#include "engine/GameSession.h"

#include "engine/ScreenLayout.h"
#include "engine/Scene.h"
#include "engine/ScreenControls.h"

namespace lumora {

GameSession::GameSession(Services services, std::uint64_t seed, ScreenSize reference)
    : engine_(services, seed, reference) {}

Letterbox GameSession::letterbox() const {
    const ScreenSize on = screen();
    return Letterbox(engine_.screen(), on.width, on.height);
}

Vec2 GameSession::ToScreen(Vec2 referencePoint) const {
    const Letterbox box = letterbox();
    // With a scale of 0.5 and an area starting at (0, 120), the reference point (200, 400) lands
    // at (100, 320).
    return {box.area().x + referencePoint.x * box.scale(), box.area().y + referencePoint.y * box.scale()};
}

void GameSession::PointerDown(Vec2 at) {
    if (Scene* scene = engine_.currentScene()) input_.PointerDown(*scene, engine_.screen(), ToReference(at));
}

void GameSession::PointerMove(Vec2 at) {
    if (Scene* scene = engine_.currentScene()) input_.PointerMove(*scene, engine_.screen(), ToReference(at));
}

void GameSession::PointerUp(Vec2 at) {
    if (Scene* scene = engine_.currentScene()) input_.PointerUp(*scene, engine_.screen(), ToReference(at));
}

void GameSession::Tap(Vec2 at) {
    if (Scene* scene = engine_.currentScene()) input_.Tap(*scene, engine_.screen(), ToReference(at));
}

void GameSession::Press(Key key) {
    if (Scene* scene = engine_.currentScene()) input_.Press(*scene, engine_.screen(), key);
}

void GameSession::TapReference(Vec2 point) { Tap(ToScreen(point)); }

bool GameSession::TapControl(const std::string& binding) {
    Scene* scene = engine_.currentScene();
    if (!scene) return false;
    const ScreenControls controls(*scene, engine_.screen());
    const auto control = controls.Find(binding);
    if (!control) return false;
    if (controls.Usable(*control)) TapReference(control->Centre());
    else input_.HideKeys();
    return true;
}

bool GameSession::TapObject(const GameObject& object) {
    Scene* scene = engine_.currentScene();
    if (!scene) return false;
    const auto placed = ScreenLayout(*scene, engine_.screen()).PlacementOf(object);
    if (!placed) return false;
    const ScreenRect& r = placed->rect;
    TapReference({r.x + r.width / 2, r.y + r.height / 2});
    return true;
}

void GameSession::Script(std::vector<std::string> presses, double gap) {
    script_ = std::move(presses);
    scripted_ = 0;
    scriptGap_ = gap;
    // The first press is due at once; the gap applies only between presses.
    nextScriptedAt_ = engine_.time();
}

void GameSession::RunFrame(double deltaTime) {
    engine_.RunFrame(deltaTime, input_.Take());
    // Following comes after the engine's frame so that the focus is matched to the screen that
    // frame left behind. Taps made by the script below wait for the next frame's input.
    if (Scene* scene = engine_.currentScene()) input_.Follow(*scene, engine_.screen());
    FollowScript();
    for (const auto& work : afterFrame_) work();
}

void GameSession::FollowScript() {
    Scene* scene = engine_.currentScene();
    if (ScriptDone() || !scene || engine_.time() < nextScriptedAt_) return;
    const ScreenControls controls(*scene, engine_.screen());
    const auto control = controls.Find(script_[scripted_]);
    // The script doesn't advance here, so the same press is tried again after the next frame.
    if (!control || !controls.Usable(*control)) return;
    TapReference(control->Centre());
    ++scripted_;
    // The gap counts from the actual tap: with a gap of 0.5, a press due at 2.0 but made at 2.3
    // puts the next at 2.8 or later.
    nextScriptedAt_ = engine_.time() + scriptGap_;
}

double GameSession::NextDueTime() {
    // An unfinished script asks for frames without a break, even during its gap, since
    // FollowScript checks its control only after a frame.
    if (input_.Pending() || !ScriptDone()) return engine_.time();
    return engine_.NextDueTime();
}

}  // namespace lumora
