#include "scenes/GameConfig.h"

#include "engine/ConfigFile.h"

namespace lumora {

namespace {
// The hardest mode has eight figures.
constexpr std::size_t kMostFigures = 8;
}  // namespace

std::optional<GameConfig> GameConfig::Read(ConfigFile& file, std::vector<std::string>& errors) {
    GameConfig c;
    c.sizeX = file.Int("board.sizeX", 3, 16);
    c.sizeY = file.Int("board.sizeY", 2, 16);
    for (auto& name : file.Strings("board.figures", kMostFigures)) c.figures.push_back(Sprite{name});
    c.colorsSaturated = file.Colors("colors.saturated", kMostFigures);
    c.colorsMedium = file.Colors("colors.medium", kMostFigures);
    c.colorsDim = file.Colors("colors.dim", kMostFigures);
    // A list that could not be read is already one error; comparing it would add a second.
    const bool colorsRead = !c.colorsSaturated.empty() && !c.colorsMedium.empty() && !c.colorsDim.empty();
    if (colorsRead &&
        (c.colorsMedium.size() != c.colorsSaturated.size() || c.colorsDim.size() != c.colorsSaturated.size())) {
        file.Error("colors", "the three intensities must list the same number of colours");
    }
    // The board must hold a 3-long row or column next to a second line.
    if (c.sizeX < 3 && c.sizeY < 3) file.Error("board", "needs at least 3 cells in one direction");
    c.speedTileMove = file.Float("tile.speedTileMove", 0.1f, 1000);
    c.speedTileFall = file.Float("tile.speedTileFall", 0.1f, 1000);
    c.alphaChanelMin = file.Float("canvas.alphaChanelMin", 0, 1);
    c.colorsModes = file.Colors("canvas.colorsModes", 5);
    c.clickClips = file.Strings("sounds.click", 1);
    c.crushClips = file.Strings("sounds.crush", 1);
    c.lifeWastedClip = file.String("sounds.lifeWasted");
    c.musicTracks = file.Strings("music.tracks", 1);
    errors.insert(errors.end(), file.errors().begin(), file.errors().end());
    if (!file.errors().empty()) return std::nullopt;
    return c;
}

std::optional<GameConfig> GameConfig::Load(const std::filesystem::path& path, std::vector<std::string>& errors) {
    ConfigFile file = ConfigFile::Load(path);
    return Read(file, errors);
}

}  // namespace lumora
