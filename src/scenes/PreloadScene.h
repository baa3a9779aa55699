#pragma once

namespace lumora {

class Scene;
struct GameData;

inline constexpr const char* kPreloadSceneName = "PreloadScene";

// The start-up screen: the emblem and credit line, the consent panel of the
// first start, the glow and the loader of the game screen.
void BuildPreloadScene(Scene& scene, const GameData& data);

}  // namespace lumora
