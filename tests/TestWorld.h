#pragma once

#include <filesystem>
#include <fstream>
#include <cstdlib>
#include <functional>
#include <optional>
#include <sstream>
#include <string>

#include <unistd.h>

#include "engine/GameSession.h"
#include "engine/ScopedEnvironment.h"
#include "backends/headless/HeadlessPlatform.h"

namespace lumora::testing {

// A game session on headless services with one screen, "Test", built by
// `build` and loaded by the first frame.
struct TestWorld {
    explicit TestWorld(std::function<void(Scene&)> build, std::filesystem::path prefsFile = {},
                       std::string systemLanguage = "en", std::uint64_t seed = 1)
        : platform(std::move(prefsFile), std::move(systemLanguage)), session(platform.services(), seed) {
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

// A fresh folder under the system's temporary folder, removed afterwards.
struct TempDir {
    TempDir() {
        path = std::filesystem::temp_directory_path() /
               ("lumora-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
    }
    ~TempDir() { std::filesystem::remove_all(path); }
    std::filesystem::path path;
    static inline int counter = 0;
};


// A whole file's bytes; empty when it cannot be read.
inline std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace lumora::testing
