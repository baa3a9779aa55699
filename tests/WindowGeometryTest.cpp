// The window opens where the player last left it: its place and size are
// kept in window.cfg beside the store, and a place off every display is not
// taken up again.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "TestWorld.h"
#include "platform/Log.h"
#include "platform/sdl/SdlSession.h"
#include "platform/sdl/SdlWindow.h"
#include "platform/sdl/WindowGeometry.h"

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
                             // Below the window's least size, as --window refuses it.
                             "window.x = 10\nwindow.y = 10\nwindow.width = 359\nwindow.height = 700\n",
                             "window.x = 10\nwindow.y = 10\nwindow.width = 400\nwindow.height = 639\n",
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
    const WindowGeometry last{50, 60, 400, 700};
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
    const auto lost = OpenAt(WindowGeometry{display.w + 500, 0, 400, 700});
    const WindowGeometry centred = lost->Geometry();
    EXPECT_EQ(centred.width, 400);
    EXPECT_LT(centred.x, display.w) << "the window comes back onto the display";

    const auto sized = OpenAt(WindowGeometry{20, 30, 400, 700}, 360, 640);
    EXPECT_EQ(sized->Geometry(), (WindowGeometry{20, 30, 360, 640}));
}

// Below its least size the portrait screen's texts overlap: the window
// manager is told the least, and the window keeps to it.
TEST(WindowGeometry, TheWindowIsNeverSmallerThanItsLeastSize) {
    const DummyVideo dummy;
    const SdlSession session;
    ASSERT_TRUE(session.ok()) << session.error();
    const auto window = OpenAt(std::nullopt, WindowBounds::kMinWidth, WindowBounds::kMinHeight);
    int width = 0, height = 0;
    SDL_GetWindowMinimumSize(window->window(), &width, &height);
    EXPECT_EQ(width, WindowBounds::kMinWidth);
    EXPECT_EQ(height, WindowBounds::kMinHeight);
    SDL_SetWindowSize(window->window(), 100, 100);
    EXPECT_EQ(window->Geometry().width, WindowBounds::kMinWidth);
    EXPECT_EQ(window->Geometry().height, WindowBounds::kMinHeight);
}

}  // namespace
}  // namespace lumora
