// The window opens where the player last left it: its place and size are
// kept in window.cfg beside the store, and a place off every display is not
// taken up again.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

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

// Before, a run killed while it wrote window.cfg left its temporary file
// there for good; the next save takes it away (a link too, not its target).
TEST(WindowGeometry, ASaveTakesAwayTheTemporariesOfAKilledRun) {
    TempDir dir;
    const auto file = dir.path / "window.cfg";
    std::ofstream(file.string() + ".tmp.999.1") << "window.x = 1";
    std::ofstream(dir.path / "kept") << "kept\n";
    std::filesystem::create_symlink(dir.path / "kept", file.string() + ".tmp.999.2");
    Log log;
    WindowGeometry{10, 20, 400, 700}.Save(file, log);
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path)) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"kept", "window.cfg"}));
    EXPECT_EQ(testing::ReadFile(dir.path / "kept"), "kept\n");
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

struct Planted {
    const char* name;
    std::function<void(const std::filesystem::path&)> plant;  // puts it at the old temporary name
};

void PrintTo(const Planted& p, std::ostream* out) { *out << p.name; }

class SavingWindowCfg : public ::testing::TestWithParam<Planted> {};

// Before, window.cfg.tmp was opened by name: a link there had its target
// overwritten and became window.cfg, a FIFO hung the quit (here its reader is
// open, so the old writer filled it and renamed it over window.cfg), and a
// folder there kept the place from being saved at all.
TEST_P(SavingWindowCfg, WritesNothingThroughWhatIsPlantedBesideIt) {
    TempDir dir;
    const auto file = dir.path / "window.cfg";
    const auto planted = dir.path / "window.cfg.tmp";
    const auto target = dir.path / "target";
    std::ofstream(target) << "the player's own\n";
    GetParam().plant(planted);
    const int reader = ::open(planted.c_str(), O_RDONLY | O_NONBLOCK);  // a FIFO's; -1 for the others
    const auto kindBefore = std::filesystem::symlink_status(planted).type();
    Log log;
    const WindowGeometry saved{-40, 25, 612, 1088};
    saved.Save(file, log);
    if (reader >= 0) ::close(reader);
    EXPECT_TRUE(log.lines().empty()) << log.lines().front();
    EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(file)));
    EXPECT_EQ(WindowGeometry::Load(file, log), saved);
    EXPECT_EQ(std::filesystem::symlink_status(planted).type(), kindBefore) << "what was planted is left as it is";
    EXPECT_EQ(testing::ReadFile(target), "the player's own\n");
}

INSTANTIATE_TEST_SUITE_P(
    Planted, SavingWindowCfg,
    ::testing::Values(
        Planted{"Link", [](const auto& at) { std::filesystem::create_symlink(at.parent_path() / "target", at); }},
        Planted{"Fifo", [](const auto& at) { ASSERT_EQ(::mkfifo(at.c_str(), 0600), 0); }},
        Planted{"Folder", [](const auto& at) { std::filesystem::create_directory(at); }}),
    [](const auto& p) { return p.param.name; });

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

// Before, a kept 16384 x 16384 opened as it was (1.18 GB, every frame six
// times slower) and was saved again at quit.
TEST(WindowGeometry, AKeptSizeIsCutToTheDisplaysUsableArea) {
    const DummyVideo dummy;
    const SdlSession session;
    ASSERT_TRUE(session.ok()) << session.error();
    SDL_Rect usable{};
    ASSERT_EQ(SDL_GetDisplayUsableBounds(0, &usable), 0);
    for (const WindowGeometry& kept : {WindowGeometry{0, 0, usable.w * 2, usable.h * 2},
                                       WindowGeometry{10, 20, usable.w + 1, WindowBounds::kMinHeight},
                                       WindowGeometry{usable.w * 4, 0, usable.w * 2, usable.h * 2}}) {
        SCOPED_TRACE(::testing::PrintToString(kept));
        const WindowGeometry opened = OpenAt(kept)->Geometry();
        EXPECT_LE(opened.width, usable.w);
        EXPECT_LE(opened.height, usable.h);
        EXPECT_EQ(opened.height, std::min(kept.height, usable.h)) << "a side that fits is kept";
    }
    const WindowGeometry fits{10, 20, usable.w, usable.h};
    EXPECT_EQ(OpenAt(fits)->Geometry(), fits);
}

}  // namespace
}  // namespace lumora
