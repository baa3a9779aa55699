// The window opens where the player last left it: its place and size are
// kept in window.cfg beside the store, and a place off every display is not
// taken up again.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "TestWorld.h"
#include "engine/Log.h"
#include "backends/sdl/SdlSession.h"
#include "backends/sdl/SdlWindow.h"
#include "backends/sdl/WindowGeometry.h"

namespace lumora {
namespace {

using testing::TempDir;

}  // namespace

void PrintTo(const WindowGeometry& g, std::ostream* out) {
    *out << g.width << "x" << g.height << " at " << g.x << "," << g.y;
}

namespace {

TEST(WindowGeometry, TheFileBesideTheStoreReadsBackWhatWasSaved) {
    TempDir dir;
    const auto file = WindowGeometryFile(dir.path / "prefs.store");
    EXPECT_EQ(file, dir.path / "window.cfg");
    EXPECT_TRUE(WindowGeometryFile({}).empty()) << "a store in memory keeps no window file either";
    Log log;
    EXPECT_FALSE(WindowGeometry::Load(file, log)) << "the first run has none";
    const WindowGeometry saved{-40, 25, 612, 1088};
    saved.Save(file, log);
    EXPECT_EQ(WindowGeometry::Load(file, log), saved);
    EXPECT_TRUE(log.lines().empty());
}

TEST(WindowGeometry, ADamagedFileIsSaidOnceAndLeavesTheDefault) {
    for (const char* text : {"window.x = 10\nwindow.y = 10\nwindow.width = 12\nwindow.height = 700\n",
                             "window.x = 10\nwindow.y = 10\nwindow.width = 400\n", "window.x = ten\n", "\x01\x02"}) {
        SCOPED_TRACE(text);
        TempDir dir;
        std::ofstream(dir.path / "window.cfg") << text;
        Log log;
        EXPECT_FALSE(WindowGeometry::Load(dir.path / "window.cfg", log));
        EXPECT_EQ(log.lines().size(), 1u);
    }
}

struct DummyVideo {
    DummyVideo() { setenv("SDL_VIDEODRIVER", "dummy", 1); }
    ~DummyVideo() { unsetenv("SDL_VIDEODRIVER"); }
};

std::unique_ptr<SdlWindow> OpenAt(std::optional<WindowGeometry> placement, int width = 0, int height = 0) {
    SdlWindow::Options options;
    options.software = true;
    options.vsync = false;
    options.placement = placement;
    options.width = width;
    options.height = height;
    std::string error;
    auto window = SdlWindow::Open(options, error);
    EXPECT_TRUE(window) << error;
    return window;
}

TEST(WindowGeometry, TheWindowOpensAtTheLastPlaceAndReportsItBackThroughFullScreen) {
    const DummyVideo dummy;
    const SdlSession session;
    ASSERT_TRUE(session.ok()) << session.error();
    const WindowGeometry last{50, 60, 300, 500};
    const auto window = OpenAt(last);
    EXPECT_EQ(window->Geometry(), last);
    window->ToggleFullscreen();
    EXPECT_EQ(window->Geometry(), last) << "full screen keeps the place the window returns to";
}

TEST(WindowGeometry, APlaceOffEveryDisplayIsLeftAndAGivenSizeWins) {
    const DummyVideo dummy;
    const SdlSession session;
    ASSERT_TRUE(session.ok()) << session.error();
    SDL_Rect display{};
    ASSERT_EQ(SDL_GetDisplayBounds(0, &display), 0);
    const auto lost = OpenAt(WindowGeometry{display.w + 500, 0, 300, 500});
    const WindowGeometry centred = lost->Geometry();
    EXPECT_EQ(centred.width, 300);
    EXPECT_LT(centred.x, display.w) << "the window comes back onto the display";

    const auto sized = OpenAt(WindowGeometry{20, 30, 300, 500}, 360, 640);
    EXPECT_EQ(sized->Geometry(), (WindowGeometry{20, 30, 360, 640}));
}

}  // namespace
}  // namespace lumora
