#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/Engine.h"
#include "platform/headless/HeadlessPlatform.h"

namespace lumora {

struct GameData;
class StoreLock;

// One run of the program on headless services: the start-up screen loaded
// and its first frame run, as a phone starts the game.
class HeadlessRun {
public:
    struct Settings {
        std::filesystem::path prefsFile;
        std::uint64_t seed = 0;
        std::string locale = "en";
        ScreenSize screen;
        // The lock of `prefsFile` when the program holds it for its whole
        // life; empty: each run's store takes it for itself.
        const StoreLock* storeLock = nullptr;
    };

    HeadlessRun(const GameData& data, const Settings& settings);
    HeadlessRun(const HeadlessRun&) = delete;
    HeadlessRun& operator=(const HeadlessRun&) = delete;

    Engine& engine() { return *engine_; }
    HeadlessPlatform& platform() { return *platform_; }

private:
    std::unique_ptr<HeadlessPlatform> platform_;
    std::unique_ptr<Engine> engine_;
};

}  // namespace lumora
