#pragma once

#include <filesystem>
#include <fstream>
#include <cstdlib>
#include <functional>
#include <optional>
#include <sstream>
#include <string>

#include <unistd.h>

#include "engine/ScopedEnvironment.h"
#include "rules/SessionWorld.h"

namespace lumora::testing {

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
