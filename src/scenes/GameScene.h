#pragma once

namespace lumora {

class Scene;
struct GameData;

inline constexpr const char* kGameSceneName = "GameScene";

// The game screen: camera, board, the interface under "Canvas" with every
// panel, the two players and the glow volume.
void BuildGameScene(Scene& scene, const GameData& data);

}  // namespace lumora
