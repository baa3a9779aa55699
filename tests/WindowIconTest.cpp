// The window's icon comes from its sheet, and one larger than window
// systems take is left out with one line (X ended every start with
// BadLength on an icon of 2048 pixels a side).
#include <gtest/gtest.h>

#include <fstream>

#include "TestWorld.h"
#include "engine/Log.h"
#include "engine/media/PictureSheet.h"
#include "backends/sdl/WindowIcon.h"

namespace lumora {
namespace {

using testing::TempDir;

// Writes a sheet holding one square picture of a single colour. The file lies inside dir, so dir
// must outlive every use of the returned path.
std::filesystem::path SheetWith(const TempDir& dir, const std::string& name, int side) {
    const PictureSheet::Picture picture{name, side, side,
                                        std::vector<std::uint32_t>(std::size_t(side) * side, 0xFF3366CCu)};
    const std::vector<std::uint8_t> bytes = PictureSheet::Pack({picture}).Encode();
    const auto file = dir.path / "window.sheet";
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before its path is handed out.
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return file;
}

TEST(WindowIcon, IsLentAsItIsUpToTheLargestSideWindowSystemsTake) {
    // The limit is inclusive: kLargestSide itself is lent, and the next test starts one pixel
    // above it.
    for (const int side : {1, 64, WindowIcon::kLargestSide}) {
        SCOPED_TRACE(side);
        TempDir dir;
        Log log;
        const WindowIcon icon(SheetWith(dir, "icon", side), log);
        ASSERT_NE(icon.surface(), nullptr);
        EXPECT_EQ(icon.surface()->w, side);
        EXPECT_EQ(icon.surface()->h, side);
        EXPECT_EQ(static_cast<const std::uint32_t*>(icon.surface()->pixels)[0], 0xFF3366CCu);
        EXPECT_TRUE(log.lines().empty());
    }
}

TEST(WindowIcon, OneTooLargeOrMissingLeavesTheWindowWithNone) {
    struct Case {
        const char* name;
        int side;
        std::size_t lines;
    };
    // An oversized icon costs one log line, while a readable sheet with no picture called "icon"
    // gives no surface and stays silent.
    for (const Case& c : {Case{"icon", WindowIcon::kLargestSide + 1, 1}, Case{"icon", 2048, 1},
                          Case{"other", 64, 0}}) {
        SCOPED_TRACE(c.side);
        TempDir dir;
        Log log;
        const auto file = SheetWith(dir, c.name, c.side);
        const WindowIcon icon(file, log);
        EXPECT_EQ(icon.surface(), nullptr);
        // Must stop the test on a mismatch, since lines()[0] is read below.
        ASSERT_EQ(log.lines().size(), c.lines);
        if (c.lines) {
            EXPECT_TRUE(log.lines()[0].starts_with("RENDER: " + file.string() + ": an icon of ")) << log.lines()[0];
        }
    }
    TempDir dir;
    Log log;
    // A sheet that cannot be read is logged, unlike one that merely lacks the icon.
    EXPECT_EQ(WindowIcon(dir.path / "missing.sheet", log).surface(), nullptr);
    EXPECT_EQ(log.lines().size(), 1u);
}

}  // namespace
}  // namespace lumora
