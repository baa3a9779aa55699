// The store never loses a record: a file it cannot read is left as it is,
// one store writes at a time, no write goes through a planted link, and a
// large store loads whole.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <sstream>

#include "TestWorld.h"
#include "engine/Log.h"
#include "engine/PrefStore.h"
#include "engine/StoreLock.h"

namespace lumora {
namespace {

using testing::ReadFile;
using testing::TempDir;
namespace fs = std::filesystem;

void WriteFile(const fs::path& file, std::string_view text) { std::ofstream(file, std::ios::binary) << text; }

std::vector<std::string> Names(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

const std::string kStore = "int totalScore_mode5 594\nstring language \"UA\"\nend 2\n";

struct Unreadable {
    const char* name;
    std::function<void(const fs::path&)> plant;  // puts the thing in the store's place
    const char* reason;
};

// A test's name and its failures name the case, not its bytes.
void PrintTo(const Unreadable& store, std::ostream* out) { *out << store.name; }

class UnreadableStore : public ::testing::TestWithParam<Unreadable> {};

// Before, each of these read as an empty store, and the first flush renamed
// defaults over it.
TEST_P(UnreadableStore, IsNeverWrittenOverAndSaysWhyOnce) {
    TempDir dir;
    const fs::path file = dir.path / "prefs.store";
    GetParam().plant(file);
    const auto kindBefore = fs::symlink_status(file).type();
    Log log;
    {
        PrefStore store(file, log);
        EXPECT_FALSE(store.keepsFile());
        store.SetInt("totalScore_mode5", 0);
        store.Flush();
        EXPECT_EQ(store.GetInt("totalScore_mode5"), 0) << "the game plays on in memory";
    }
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0], "PREFS: cannot read " + file.string() + ": " + GetParam().reason +
                                  "; scores will not be kept this run");
    EXPECT_EQ(fs::symlink_status(file).type(), kindBefore);
    EXPECT_EQ(Names(dir.path), (std::vector<std::string>{"prefs.store", "prefs.store.lock"}));
}

INSTANTIATE_TEST_SUITE_P(
    PrefStore, UnreadableStore,
    ::testing::Values(
        Unreadable{"Directory", [](const fs::path& f) { fs::create_directory(f); }, "it is a directory"},
        Unreadable{"Fifo", [](const fs::path& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0644), 0); },
                   "it is a FIFO, not a file"},
        Unreadable{"Device", [](const fs::path& f) { fs::create_symlink("/dev/zero", f); },
                   "it is a device, not a file"},
        Unreadable{"LargerThanAnyStore",
                   [](const fs::path& f) {
                       WriteFile(f, kStore);
                       fs::resize_file(f, PrefStore::kMaxFileBytes + 1);
                   },
                   "it is larger than 4194304 bytes, more than such a file ever holds"},
        Unreadable{"LinkToItself", [](const fs::path& f) { fs::create_symlink(f.filename(), f); },
                   "Too many levels of symbolic links"}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(PrefStore, OneWriterAtATime) {
    TempDir dir;
    const fs::path file = dir.path / "prefs.store";
    WriteFile(file, kStore);
    Log log;
    PrefStore first(file, log);
    ASSERT_TRUE(first.keepsFile());
    {
        Log second;
        PrefStore stale(file, second);
        EXPECT_TRUE(stale.inUse());
        EXPECT_FALSE(stale.keepsFile());
        EXPECT_EQ(stale.problem(), "the game is already running on " + file.string());
        stale.SetInt("totalScore_mode5", 0);
        stale.Flush();
    }
    EXPECT_EQ(ReadFile(file), kStore) << "the second store wrote its stale view";
    first.SetInt("totalScore_mode5", 600);
    first.Flush();
    EXPECT_NE(ReadFile(file).find("int totalScore_mode5 600\n"), std::string::npos);
    EXPECT_TRUE(log.lines().empty());
}

TEST(PrefStore, ALockHeldByTheProgramServesEveryStoreItOpens) {
    TempDir dir;
    const fs::path file = dir.path / "prefs.store";
    const StoreLock lock(file);
    ASSERT_TRUE(lock.held());
    Log log;
    for (int run = 1; run <= 2; ++run) {
        PrefStore store(file, log, &lock);
        EXPECT_TRUE(store.keepsFile());
        EXPECT_EQ(store.GetInt("runs"), run - 1);
        store.SetInt("runs", run);
        store.Flush();
    }
    Log other;
    EXPECT_TRUE(PrefStore(file, other).inUse());
    EXPECT_TRUE(log.lines().empty());
}

// A link planted at the lock's place is not created through: the store is
// read but never written.
TEST(PrefStore, APlantedLockLinkKeepsTheStoreInMemory) {
    TempDir dir;
    const fs::path file = dir.path / "prefs.store";
    WriteFile(file, kStore);
    fs::create_symlink(dir.path / "elsewhere", StoreLock::FileFor(file));
    Log log;
    PrefStore store(file, log);
    EXPECT_EQ(store.GetInt("totalScore_mode5"), 594);
    EXPECT_FALSE(store.keepsFile());
    store.SetInt("totalScore_mode5", 1);
    store.Flush();
    EXPECT_EQ(ReadFile(file), kStore);
    EXPECT_FALSE(fs::exists(dir.path / "elsewhere"));
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].find("Too many levels of symbolic links; scores will not be kept"), std::string::npos)
        << log.lines()[0];
}

// Links planted where the temporary file and the damaged copy were always
// written: before, the first was followed (its target overwritten, the
// store turned into a link) and the second created a file where it pointed.
TEST(PrefStore, NoWriteGoesThroughAPlantedLink) {
    TempDir dir;
    const fs::path file = dir.path / "prefs.store";
    const fs::path victim = dir.path / "victim.txt";
    WriteFile(victim, "precious\n");
    WriteFile(file, "int a 1\nthis line is damaged\nend 1\n");
    fs::create_symlink(victim, file.string() + ".tmp");
    fs::create_symlink(dir.path / "nowhere", file.string() + ".damaged");
    Log log;
    PrefStore store(file, log);
    // Links at every name this process would try next, planted after it opened the store.
    const std::string stem = file.string() + ".tmp." + std::to_string(::getpid()) + ".";
    for (int n = 1; n <= 40; ++n) fs::create_symlink(victim, stem + std::to_string(n));
    store.SetInt("a", 2);
    store.Flush();

    EXPECT_EQ(ReadFile(victim), "precious\n");
    EXPECT_FALSE(fs::exists(dir.path / "nowhere"));
    EXPECT_TRUE(fs::is_symlink(file.string() + ".damaged"));
    EXPECT_EQ(ReadFile(file.string() + ".damaged.1"), "int a 1\nthis line is damaged\nend 1\n");
    EXPECT_FALSE(fs::is_symlink(file));
    EXPECT_EQ(PrefStore::Parse(ReadFile(file)).entries.size(), 1u);
    EXPECT_NE(ReadFile(file).find("int a 2\n"), std::string::npos);
}

// The damaged file is the only record of what was lost until its copy is
// made: without the copy it is left as it is.
TEST(PrefStore, ADamagedStoreThatCannotBeCopiedAsideIsLeftAsItIs) {
    TempDir dir;
    const fs::path file = dir.path / "prefs.store";
    const std::string damaged = "int a 1\nthis line is damaged\nend 1\n";
    WriteFile(file, damaged);
    WriteFile(file.string() + ".damaged", "");
    for (int n = 1; n < 1000; ++n) WriteFile(file.string() + ".damaged." + std::to_string(n), "");
    Log log;
    PrefStore store(file, log);
    EXPECT_EQ(store.GetInt("a"), 1);
    EXPECT_FALSE(store.keepsFile());
    store.SetInt("a", 2);
    store.Flush();
    EXPECT_EQ(ReadFile(file), damaged);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].find("could not be copied aside (File exists); scores will not be kept this run"),
              std::string::npos)
        << log.lines()[0];
}

// A run killed while it wrote leaves its temporary file; the next holder of
// the lock takes it away (a link among them, without touching its target).
TEST(PrefStore, StaleTemporaryFilesAreRemovedByTheNextWriter) {
    TempDir dir;
    const fs::path file = dir.path / "prefs.store";
    WriteFile(file, kStore);
    WriteFile(file.string() + ".tmp.999.1", "half a sto");
    fs::create_symlink(dir.path / "kept", file.string() + ".tmp.999.2");
    WriteFile(dir.path / "kept", "kept\n");
    Log log;
    PrefStore store(file, log);
    EXPECT_EQ(Names(dir.path), (std::vector<std::string>{"kept", "prefs.store", "prefs.store.lock"}));
    EXPECT_EQ(ReadFile(dir.path / "kept"), "kept\n");
}

std::string ManyEntries(int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += "int key" + std::to_string(i) + " " + std::to_string(i) + "\n";
    return text + "end " + std::to_string(count) + "\n";
}

// Before, the duplicate check made the load quadratic: 80,000 entries took
// seconds (bench/PrefStoreBench.cpp measures it).
TEST(PrefStore, ALargeStoreLoadsWholeAndFindsItsDuplicates) {
    TempDir dir;
    const fs::path file = dir.path / "prefs.store";
    WriteFile(file, ManyEntries(80000));
    Log log;
    {
        PrefStore store(file, log);
        EXPECT_EQ(store.entries().size(), 80000u);
        EXPECT_EQ(store.GetInt("key79999"), 79999);
        EXPECT_TRUE(log.lines().empty());
    }
    const PrefStore::ParseResult twice = PrefStore::Parse("int a 1\nint b 2\nint a 3\nend 2\n");
    ASSERT_TRUE(twice.damage);
    EXPECT_EQ(*twice.damage, "key a appears twice");
    ASSERT_EQ(twice.entries.size(), 2u);
    EXPECT_EQ(std::get<int>(twice.entries[0].value), 3);
}

}  // namespace
}  // namespace lumora
