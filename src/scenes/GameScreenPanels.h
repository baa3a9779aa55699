#pragma once

namespace lumora {

class Canvas;
class GameObject;

// Builds every panel of the game screen under the "Canvas" object and points
// the matching Canvas fields at them.
void BuildGameScreenPanels(GameObject& canvasObject, Canvas& canvas);

}  // namespace lumora
