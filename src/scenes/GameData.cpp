#include "scenes/GameData.h"

#include <cstdlib>

#include "platform/Engine.h"
#include "scenes/GameScene.h"
#include "scenes/PreloadScene.h"

namespace lumora {

std::optional<GameData> GameData::Load(const std::filesystem::path& folder, std::vector<std::string>& errors) {
    auto game = GameConfig::Load(folder / "game.cfg", errors);
    auto app = AppConfig::Load(folder / "app.cfg", errors);
    auto languages = LoadLanguageRecords(folder / "lang", errors);
    if (!game || !app || !languages) return std::nullopt;
    return GameData{std::move(*game), std::move(*app), std::move(*languages)};
}

std::filesystem::path GameData::DefaultFolder() {
    if (const char* folder = std::getenv("LUMORA_DATA")) return folder;
    return LUMORA_DATA_DIR;
}

void RegisterScreens(Engine& engine, const GameData& data) {
    engine.RegisterScene(kPreloadSceneName, [&data](Scene& s) { BuildPreloadScene(s, data); });
    engine.RegisterScene(kGameSceneName, [&data](Scene& s) { BuildGameScene(s, data); });
    engine.LoadSceneAsync(kPreloadSceneName);
}

}  // namespace lumora
