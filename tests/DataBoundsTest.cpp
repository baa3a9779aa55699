// Every text drawn is bounded: a data file's text beyond a few KB is refused
// by its reader with one line naming the file and the key, and a data file
// that is not a small regular file is refused without waiting on it.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <sstream>

#include "TestWorld.h"
#include "engine/ConfigFile.h"
#include "scenes/GameData.h"

namespace lumora {
namespace {

using testing::ReadFile;
using testing::TempDir;
namespace fs = std::filesystem;

// Replaces the value of `key` in a copy of the game's data.
void SetValue(const fs::path& file, const std::string& key, const std::string& value) {
    std::istringstream in(ReadFile(file));
    std::string text;
    for (std::string line; std::getline(in, line);) {
        text += (line.starts_with(key + " ") ? key + " = " + value : line) + "\n";
    }
    std::ofstream(file, std::ios::binary) << text;
}

// Before, a 200 KB text froze the window for half a minute before its first
// frame, and 5 MB hung in the text layout.
TEST(DataBounds, ALanguageTextOrCreditLongerThanAFewKilobytesIsRefused) {
    struct Case {
        const char* file;
        const char* key;
    };
    for (const Case c : {Case{"lang/uk.lang", "str_Play"}, Case{"lang/ru.lang", "str_creditFont"}, Case{"app.cfg", "credits.fontLink"}}) {
        TempDir dir;
        fs::copy(LUMORA_DATA_DIR, dir.path / "data", fs::copy_options::recursive);
        const fs::path file = dir.path / "data" / c.file;
        SetValue(file, c.key, "\"" + std::string(200 * 1024, 'W') + "\"");
        std::vector<std::string> errors;
        EXPECT_FALSE(GameData::Load(dir.path / "data", errors));
        ASSERT_EQ(errors.size(), 1u) << c.file;
        EXPECT_EQ(errors[0], "CONFIG: " + file.string() + ": " + c.key +
                                 ": a text of 204800 bytes; a text may hold at most 4096");
    }
    const std::string longest(ConfigFile::kMaxTextBytes, 'W');
    ConfigFile config = ConfigFile::Parse("at = \"" + longest + "\"\nover = \"" + longest + "W\"\n", "t.cfg");
    EXPECT_EQ(config.String("at"), longest);
    EXPECT_TRUE(config.errors().empty());
    EXPECT_EQ(config.Strings("over", 1), std::vector<std::string>{});
    EXPECT_EQ(config.errors(), std::vector<std::string>{"CONFIG: t.cfg: over: a text of 4097 bytes; a text may hold at most 4096"});
}

TEST(DataBounds, ADataFileThatIsNoSmallFileIsRefusedWithoutWaiting) {
    TempDir dir;
    const fs::path fifo = dir.path / "game.cfg";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    fs::create_directory(dir.path / "app.cfg");
    const fs::path huge = dir.path / "huge.cfg";
    std::ofstream(huge) << "a = 1\n";
    fs::resize_file(huge, ConfigFile::kMaxFileBytes + 1);
    const std::vector<std::pair<fs::path, std::string>> cases{
        {fifo, "it is a FIFO, not a file"},
        {dir.path / "app.cfg", "it is a directory"},
        {huge, "it is larger than 1048576 bytes, more than such a file ever holds"},
        {dir.path / "none.cfg", "it does not exist"},
    };
    for (const auto& [file, why] : cases) {
        const ConfigFile config = ConfigFile::Load(file);
        ASSERT_EQ(config.errors().size(), 1u);
        EXPECT_EQ(config.errors()[0], "CONFIG: " + file.string() + ": cannot be read: " + why);
    }
}

}  // namespace
}  // namespace lumora
