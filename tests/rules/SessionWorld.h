#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "engine/GameSession.h"
#include "backends/headless/HeadlessPlatform.h"

namespace lumora::testing {

// A game session on headless services with one screen, "Test", built by
// `build` and loaded by the first frame. Without a store file the store is
// kept in memory.
struct TestWorld {
    explicit TestWorld(std::function<void(Scene&)> build, std::filesystem::path prefsFile = {},
                       std::string systemLanguage = "en", std::uint64_t seed = 1, ScreenSize reference = {})
        : platform(std::move(prefsFile), std::move(systemLanguage)), session(platform.services(), seed, reference) {
        engine.RegisterScene("Test", std::move(build));
        engine.LoadSceneAsync("Test");
    }

    void Frames(int count, double dt = 1.0 / 30) {
        for (int i = 0; i < count; ++i) session.RunFrame(dt);
    }
    Scene& scene() { return *engine.currentScene(); }

    HeadlessPlatform platform;
    GameSession session;
    Engine& engine = session.engine();
};

}  // namespace lumora::testing
