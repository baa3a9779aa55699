// Any bytes as data/game.cfg or data/app.cfg. The readers must never fail,
// every problem must be one error line naming the file, and a reader hands
// out a configuration exactly when it found no problem.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ConfigFile.h"
#include "scenes/AppConfig.h"
#include "scenes/GameConfig.h"

namespace {

using lumora::ConfigFile;

void Require(bool ok, const char* what) {
    if (ok) return;
    std::fprintf(stderr, "ConfigFile: %s\n", what);
    std::abort();
}

void RequireNamed(const std::vector<std::string>& errors, const std::string& fileName) {
    for (const std::string& e : errors) {
        Require(e.starts_with("CONFIG: " + fileName + ": "), "an error does not name the file");
    }
}

// Every typed reader on every key, so that each kind of value meets every text.
void ReadEveryKeyEveryWay(ConfigFile file) {
    constexpr float kLargest = std::numeric_limits<float>::max();
    for (const std::string& key : std::vector<std::string>(file.keys())) {
        file.Int(key, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
        file.Int(key, 0, 1);
        file.Float(key, -kLargest, kLargest);
        file.Bool(key);
        file.String(key);
        file.String(key, true);
        file.Strings(key, 0);
        file.Colors(key, 0);
    }
    RequireNamed(file.errors(), file.fileName());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    ConfigFile game = ConfigFile::Parse(text, "game.cfg");
    ReadEveryKeyEveryWay(game);
    std::vector<std::string> errors;
    const auto gameConfig = lumora::GameConfig::Read(game, errors);
    Require(gameConfig.has_value() == errors.empty(), "GameConfig::Read disagrees with its errors");
    RequireNamed(errors, "game.cfg");

    ConfigFile app = ConfigFile::Parse(text, "app.cfg");
    errors.clear();
    const auto appConfig = lumora::AppConfig::Read(app, errors);
    Require(appConfig.has_value() == errors.empty(), "AppConfig::Read disagrees with its errors");
    RequireNamed(errors, "app.cfg");
    return 0;
}
