// What the game writes is the player's alone, and a file it replaces keeps
// the permissions the player gave it: a store, its lock, its damaged copy,
// window.cfg and the folders made for them.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include "TestWorld.h"
#include "app/options/ProgramOptions.h"
#include "engine/Log.h"
#include "engine/PrefStore.h"
#include "engine/StoreLock.h"
#include "backends/sdl/WindowGeometry.h"

namespace lumora {
namespace {

using testing::TempDir;
namespace fs = std::filesystem;

mode_t ModeOf(const fs::path& file) {
    struct stat info {};
    EXPECT_EQ(::stat(file.c_str(), &info), 0) << file;
    return info.st_mode & 07777;
}

void Plant(const fs::path& file, const char* text, mode_t mode) {
    std::ofstream(file) << text;
    ASSERT_EQ(::chmod(file.c_str(), mode), 0);
}

struct Written {
    const char* name;
    const char* text;  // the file there before, or none
    mode_t before;
    mode_t after;
};

void PrintTo(const Written& w, std::ostream* out) { *out << w.name; }

class AWrittenStore : public ::testing::TestWithParam<Written> {};

// Before, every write made a new file of 0644, whatever the player had set.
TEST_P(AWrittenStore, KeepsItsModeAndANewOneIsPrivate) {
    TempDir dir;
    const fs::path file = dir.path / "prefs.store";
    if (GetParam().text) Plant(file, GetParam().text, GetParam().before);
    Log log;
    {
        PrefStore store(file, log);
        store.SetInt("totalScore_mode5", 594);
        store.Flush();
    }
    EXPECT_EQ(ModeOf(file), GetParam().after);
    EXPECT_EQ(ModeOf(StoreLock::FileFor(file)), 0600u) << "the lock is the player's too";
}

constexpr const char* kStore = "int totalScore_mode5 12\nend 1\n";

INSTANTIATE_TEST_SUITE_P(
    Modes, AWrittenStore,
    ::testing::Values(Written{"New", nullptr, 0, 0600}, Written{"Private", kStore, 0600, 0600},
                      Written{"GroupReadable", kStore, 0640, 0640}, Written{"Shared", kStore, 0644, 0644}),
    [](const auto& p) { return p.param.name; });

// A file that is no store (a script named by mistake) is copied aside and
// replaced; neither the copy nor the replacement may change what it allowed.
TEST(FilePermissions, ADamagedFileAndItsCopyKeepTheOriginalsMode) {
    TempDir dir;
    const fs::path file = dir.path / "run.sh";
    Plant(file, "#!/bin/sh\necho hello\n", 0755);
    Log log;
    {
        PrefStore store(file, log);
        ASSERT_TRUE(store.keepsFile());
        store.Flush();
    }
    ASSERT_TRUE(fs::exists(file.string() + ".damaged")) << ::testing::PrintToString(log.lines());
    EXPECT_EQ(ModeOf(file.string() + ".damaged"), 0755u);
    EXPECT_EQ(ModeOf(file), 0755u);
}

TEST(FilePermissions, WindowCfgIsPrivateAndKeepsAModeTheSameWay) {
    TempDir dir;
    const fs::path file = dir.path / "window.cfg";
    Log log;
    const WindowGeometry g{10, 20, 300, 500};
    g.Save(file, log);
    EXPECT_EQ(ModeOf(file), 0600u);
    ASSERT_EQ(::chmod(file.c_str(), 0640), 0);
    g.Save(file, log);
    EXPECT_EQ(ModeOf(file), 0640u);
    EXPECT_TRUE(log.lines().empty());
}

// Before, the driver's folders were made 0755 (the window's, by SDL, 0700).
TEST(FilePermissions, TheFoldersMadeForTheStoreAreThePlayersAlone) {
    TempDir dir;
    const mode_t there = ModeOf(dir.path);
    const ScopedEnvironment data("XDG_DATA_HOME", (dir.path / "data").string());
    const fs::path file = UserPrefsFile();
    EXPECT_EQ(file, dir.path / "data" / "Lumora" / "Quorbit" / "prefs.store");
    for (const fs::path& folder : {dir.path / "data", dir.path / "data" / "Lumora", file.parent_path()}) {
        EXPECT_EQ(ModeOf(folder), 0700u) << folder;
    }
    EXPECT_EQ(ModeOf(dir.path), there) << "a folder already there is left as it was";
}

}  // namespace
}  // namespace lumora
