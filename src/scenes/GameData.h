#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "scenes/AppConfig.h"
#include "scenes/GameConfig.h"
#include "ui/settings/ItemLanguage.h"

namespace lumora {

class Engine;

// Everything the two screens are built from, read once at start-up.
struct GameData {
    GameConfig game;
    AppConfig app;
    LanguageRecords languages;
    // The consent panel of the first start and the advertising banner: a
    // phone's, and the headless driver's, which starts as a phone does.
    bool phoneFurniture = true;

    // Reads game.cfg, app.cfg and lang/*.lang from `folder`; every problem
    // is one line in `errors`.
    static std::optional<GameData> Load(const std::filesystem::path& folder, std::vector<std::string>& errors);
    // The data folder beside the program when installed, else the source tree's.
    static std::filesystem::path DefaultFolder();
    // The pictures, sounds and music made at build time.
    static std::filesystem::path GeneratedFolder();
};

// Registers "PreloadScene" and "GameScene" and starts loading the first.
void RegisterScreens(Engine& engine, const GameData& data);

}  // namespace lumora
