#include "backends/sdl/WindowGeometry.h"

#include <fstream>
#include <string>
#include <system_error>

#include "engine/ConfigFile.h"
#include "engine/Log.h"

namespace lumora {

std::optional<WindowGeometry> WindowGeometry::Load(const std::filesystem::path& file, Log& log) {
    std::error_code ec;
    if (file.empty() || !std::filesystem::exists(file, ec)) return std::nullopt;
    ConfigFile config = ConfigFile::Load(file);
    WindowGeometry g;
    g.x = config.Int("window.x", -kMaxOffset, kMaxOffset);
    g.y = config.Int("window.y", -kMaxOffset, kMaxOffset);
    g.width = config.Int("window.width", kMinSide, kMaxSide);
    g.height = config.Int("window.height", kMinSide, kMaxSide);
    if (!config.errors().empty()) {
        log.Warning(config.errors().front() + "; the window opens at its default place");
        return std::nullopt;
    }
    return g;
}

void WindowGeometry::Save(const std::filesystem::path& file, Log& log) const {
    if (file.empty()) return;
    const std::filesystem::path temp = file.string() + ".tmp";
    {
        std::ofstream out(temp, std::ios::trunc);
        out << "# The game's window at the last quit.\n"
            << "window.x = " << x << "\nwindow.y = " << y << "\nwindow.width = " << width
            << "\nwindow.height = " << height << "\n";
        out.flush();
        if (!out) {
            log.Warning("WINDOW", temp.string() + ": cannot be written");
            return;
        }
    }
    std::error_code ec;
    std::filesystem::rename(temp, file, ec);
    if (ec) log.Warning("WINDOW", file.string() + ": " + ec.message());
}

std::filesystem::path WindowGeometryFile(const std::filesystem::path& prefsFile) {
    if (prefsFile.empty()) return {};
    return prefsFile.parent_path() / "window.cfg";
}

}  // namespace lumora
