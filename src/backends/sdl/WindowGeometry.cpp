/*
 * Turns a window's place and size into lines of "key = value" text and back. Load passes the
 * parsed file to Read, which gives all four numbers or none; Save writes what Text builds, so Read
 * and Text must keep the same keys. An empty path stands for no file throughout.
 */
#include "backends/sdl/WindowGeometry.h"

#include <algorithm>
#include <string>
#include <system_error>

#include "engine/AtomicFile.h"
#include "engine/ConfigFile.h"
#include "engine/Log.h"

namespace lumora {

std::optional<WindowGeometry> WindowGeometry::Load(const std::filesystem::path& file, Log& log) {
    std::error_code ec;
    // With an error code, exists does not throw: a path that cannot be looked at counts as
    // missing, without a log line.
    if (file.empty() || !std::filesystem::exists(file, ec)) return std::nullopt;
    return Read(ConfigFile::Load(file), log);
}

std::optional<WindowGeometry> WindowGeometry::Read(ConfigFile config, Log& log) {
    WindowGeometry g;
    g.x = config.Int("window.x", -kMaxOffset, kMaxOffset);
    g.y = config.Int("window.y", -kMaxOffset, kMaxOffset);
    g.width = config.Int("window.width", WindowBounds::kMinWidth, WindowBounds::kMaxSide);
    g.height = config.Int("window.height", WindowBounds::kMinHeight, WindowBounds::kMaxSide);
    if (!config.errors().empty()) {
        log.Warning(config.errors().front() + "; the window opens at its default place");
        return std::nullopt;
    }
    return g;
}

std::string WindowGeometry::Text() const {
    return "# The game's window at the last quit.\nwindow.x = " + std::to_string(x) +
           "\nwindow.y = " + std::to_string(y) + "\nwindow.width = " + std::to_string(width) +
           "\nwindow.height = " + std::to_string(height) + "\n";
}

void WindowGeometry::Save(const std::filesystem::path& file, Log& log) const {
    if (file.empty()) return;
    // Saved at the quit by the store's holder, who alone writes beside it.
    AtomicFile::RemoveStaleTemporaries(file);
    unsigned serial = 0;
    std::string error;
    if (!AtomicFile::Replace(file, Text(), serial, error)) log.Warning("WINDOW", error);
}

WindowGeometry WindowGeometry::SizedWithin(const WindowGeometry& usable) const {
    WindowGeometry g = *this;
    // A side is only ever cut: 1920 in a usable 1280 becomes 1280, while 800 stays 800. A usable
    // side of 0 or less counts as 1, so the cut never yields zero or a negative size from a
    // positive one.
    g.width = std::min(width, std::max(usable.width, 1));
    g.height = std::min(height, std::max(usable.height, 1));
    return g;
}

std::filesystem::path WindowGeometryFile(const std::filesystem::path& prefsFile) {
    if (prefsFile.empty()) return {};
    return prefsFile.parent_path() / "window.cfg";
}

}  // namespace lumora
