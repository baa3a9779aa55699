// Any bytes as window.cfg. The reader must never fail, a damaged file is one
// line in the log and no place, and a place it hands out is one a window can
// open at: within the bounds, cut to any display's size, and written and
// read back unchanged.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/ConfigFile.h"
#include "engine/Log.h"
#include "backends/sdl/WindowGeometry.h"

namespace {

using lumora::ConfigFile;
using lumora::Log;
using lumora::WindowBounds;
using lumora::WindowGeometry;

void Require(bool ok, const char* what) {
    if (ok) return;
    std::fprintf(stderr, "WindowGeometry: %s\n", what);
    std::abort();
}

bool WithinBounds(const WindowGeometry& g) {
    return g.x >= -WindowGeometry::kMaxOffset && g.x <= WindowGeometry::kMaxOffset &&
           g.y >= -WindowGeometry::kMaxOffset && g.y <= WindowGeometry::kMaxOffset &&
           g.width >= WindowBounds::kMinWidth && g.width <= WindowBounds::kMaxSide &&
           g.height >= WindowBounds::kMinHeight && g.height <= WindowBounds::kMaxSide;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    Log log;
    const auto g = WindowGeometry::Read(ConfigFile::Parse(text, "window.cfg"), log);
    Require(log.lines().size() == (g ? 0u : 1u), "a damaged file is not said in exactly one line");
    if (!g) {
        Require(log.lines().front().starts_with("CONFIG: window.cfg: "), "the line does not name the file");
        return 0;
    }
    Require(WithinBounds(*g), "a place outside the bounds was taken");
    const auto back = WindowGeometry::Read(ConfigFile::Parse(g->Text(), "window.cfg"), log);
    Require(back == g, "the place does not read back as it was written");

    const WindowGeometry display{0, 0, 1280, 720};
    const WindowGeometry cut = g->SizedWithin(display);
    Require(cut.x == g->x && cut.y == g->y, "cutting the size moved the window");
    Require(cut.width <= display.width && cut.height <= display.height, "the size is larger than the display");
    Require(cut.width == std::min(g->width, display.width) && cut.height == std::min(g->height, display.height),
            "a size that fits was changed");
    return 0;
}
