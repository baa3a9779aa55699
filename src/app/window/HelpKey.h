#pragma once

namespace lumora {

class Engine;

// F1 in the window: how to play, from wherever the player is (a game in
// play pauses first). Before the game screen is loaded it does nothing.
void OpenHowToPlay(Engine& engine);

}  // namespace lumora
