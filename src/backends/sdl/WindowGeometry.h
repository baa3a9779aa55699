#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/WindowBounds.h"

namespace lumora {

class ConfigFile;
class Log;

// Where the game's window stood and how large it was, kept in window.cfg
// beside the store (not in it: the store holds the game's own state, and a
// window belongs to one desktop). Written at quit, read at the next start.
struct WindowGeometry {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    // Sizes outside WindowBounds, or places this far off, are not a window a player made.
    static constexpr int kMaxOffset = 65536;

    // The file's geometry; none when it is missing, or damaged (said once in the log).
    static std::optional<WindowGeometry> Load(const std::filesystem::path& file, Log& log);
    static std::optional<WindowGeometry> Read(ConfigFile config, Log& log);
    // The file's text, and the file replaced whole with it, as the store is
    // written; a failure is said once in the log.
    std::string Text() const;
    void Save(const std::filesystem::path& file, Log& log) const;

    // This place with its size cut to the `usable` area's: a window larger
    // than its display is none a player made, and one that size would cost
    // memory and time at every frame.
    WindowGeometry SizedWithin(const WindowGeometry& usable) const;

    bool operator==(const WindowGeometry&) const = default;
};

// window.cfg in the folder of the store's file; none for a store kept in memory.
std::filesystem::path WindowGeometryFile(const std::filesystem::path& prefsFile);

}  // namespace lumora
