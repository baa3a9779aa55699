#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/Types.h"
#include "engine/media/Sprite.h"

namespace lumora {

class ConfigFile;

// The values authored with the game screen, read from data/game.cfg.
struct GameConfig {
    int sizeX = 8;
    int sizeY = 8;
    std::vector<Sprite> figures;
    std::vector<Rgba> colorsSaturated;
    std::vector<Rgba> colorsMedium;
    std::vector<Rgba> colorsDim;
    float speedTileMove = 6;
    float speedTileFall = 11;
    float alphaChanelMin = 0.35f;
    std::vector<Rgba> colorsModes;
    std::vector<std::string> clickClips;
    std::vector<std::string> crushClips;
    std::string lifeWastedClip;
    std::vector<std::string> musicTracks;

    // Reads every value; on any problem returns nothing and fills `errors`
    // with one line per problem.
    static std::optional<GameConfig> Read(ConfigFile& file, std::vector<std::string>& errors);
    static std::optional<GameConfig> Load(const std::filesystem::path& file, std::vector<std::string>& errors);
};

}  // namespace lumora
