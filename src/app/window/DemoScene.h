#pragma once

namespace lumora {

class Engine;

// A show screen for the renderer, "Demo": a board of tinted figures under
// the camera, a score bar, labels in Latin and Cyrillic, a button that
// switches the glow, a slider for its strength, a share button and the
// banner. Registers the screen and loads it.
void RegisterDemoScene(Engine& engine);

}  // namespace lumora
