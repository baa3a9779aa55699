#include "scenes/GameData.h"

#include <cstdlib>

#include "engine/Engine.h"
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

namespace {
// An installed game keeps its data and its generated pictures and sounds
// together in one folder, found from the program's own folder by the path
// the build was configured with (../share/lumora by default).
std::optional<std::filesystem::path> InstalledFolder() {
    std::error_code ec;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return std::nullopt;
    const std::filesystem::path installed = (program.parent_path() / LUMORA_DATA_FROM_PROGRAM).lexically_normal();
    if (!std::filesystem::exists(installed / "game.cfg", ec)) return std::nullopt;
    return installed;
}
}  // namespace

std::filesystem::path GameData::DefaultFolder() {
    if (const char* folder = std::getenv("LUMORA_DATA")) return folder;
    return InstalledFolder().value_or(LUMORA_DATA_DIR);
}

std::filesystem::path GameData::GeneratedFolder() { return InstalledFolder().value_or(LUMORA_GENERATED_DIR); }

void RegisterScreens(Engine& engine, const GameData& data) {
    engine.RegisterScene(kPreloadSceneName, [&data](Scene& s) { BuildPreloadScene(s, data); });
    engine.RegisterScene(kGameSceneName, [&data](Scene& s) { BuildGameScene(s, data); });
    engine.LoadSceneAsync(kPreloadSceneName);
}

}  // namespace lumora
