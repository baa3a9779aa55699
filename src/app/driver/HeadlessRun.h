#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/GameSession.h"
#include "backends/headless/HeadlessPlatform.h"

namespace lumora {

struct GameData;
class StoreLock;

// One run of the program on headless services: the start-up screen loaded
// and its first frame run, as a phone starts the game. The game is laid out
// in its reference resolution and letterboxed into `screen`, as a window
// of that size shows it.
class HeadlessRun {
public:
    struct Settings {
        std::filesystem::path prefsFile;
        std::uint64_t seed = 0;
        std::string locale = "en";
        ScreenSize screen;  // the device's pixels
        // The lock of `prefsFile` when the program holds it for its whole
        // life; empty: each run's store takes it for itself.
        const StoreLock* storeLock = nullptr;
    };

    HeadlessRun(const GameData& data, const Settings& settings);
    HeadlessRun(const HeadlessRun&) = delete;
    HeadlessRun& operator=(const HeadlessRun&) = delete;

    GameSession& session() { return *session_; }
    Engine& engine() { return session_->engine(); }
    HeadlessPlatform& platform() { return *platform_; }

private:
    std::unique_ptr<HeadlessPlatform> platform_;
    std::unique_ptr<GameSession> session_;
};

}  // namespace lumora
