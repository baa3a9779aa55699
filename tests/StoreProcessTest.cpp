// The real binary on one store: a file it may not read is left as it is,
// of two games started together only one writes, and every write reaches
// the disk.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "GameBinary.h"
#include "TestWorld.h"

namespace lumora {
namespace {

using testing::GameBinary;
using testing::ReadFile;
using testing::TempDir;
namespace fs = std::filesystem;

const std::string kStore =
    "int totalScore_mode5 594\nstring language \"UA\"\nint isAcceptedPrivacyPolicy 1\nend 3\n";

// The store belongs to another user and may not be read. As root every file
// can be read, so the game runs as nobody in a folder open to all, where it
// could very well rename a file over the store.
TEST(StoreProcess, AStoreThatMayNotBeReadIsLeftAsItIs) {
    TempDir dir;
    fs::permissions(dir.path, fs::perms::all);
    const fs::path file = dir.path / "prefs.store";
    std::ofstream(file) << kStore;
    fs::permissions(file, fs::perms::none);
    GameBinary::Options asNobody;
    if (::geteuid() == 0) {
        if (::access("/usr/bin/setpriv", X_OK) != 0) GTEST_SKIP() << "setpriv is needed to run the game as nobody";
        asNobody.prefix = {"/usr/bin/setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"};
    }
    GameBinary game({"--headless", "--prefs", file.string(), "--seed", "3"}, asNobody);
    game.Send("click PreloadScene_FirstStart_PrivacyPolicy.Button_AcceptPrivacyPolicy\nframes 2\n");
    const auto events = nlohmann::json::parse(game.Ask("events"), nullptr, false);
    ASSERT_TRUE(events.is_object()) << game.err();
    ASSERT_EQ(events["log"].size(), 1u) << events.dump();
    EXPECT_EQ(events["log"][0], "PREFS: cannot read " + file.string() +
                                    ": Permission denied; scores will not be kept this run");
    game.CloseInput();
    EXPECT_EQ(game.Wait(), 0);

    EXPECT_EQ(fs::status(file).permissions() & fs::perms::all, fs::perms::none);
    fs::permissions(file, fs::perms::owner_read);
    EXPECT_EQ(ReadFile(file), kStore);
    EXPECT_FALSE(fs::exists(file.string() + ".damaged"));
}

// Before, both ran, and the last to write put its stale view over the
// other's: a best score of 594 came back as 0.
TEST(StoreProcess, OfTwoGamesStartedTogetherOnlyOneRuns) {
    TempDir dir;
    const fs::path file = dir.path / "prefs.store";
    std::ofstream(file) << kStore;
    const std::vector<std::string> args{"--headless", "--prefs", file.string()};
    GameBinary first(args);
    GameBinary second(args);
    // One of them finds the store held and ends at once; the other plays on.
    GameBinary* running = nullptr;
    GameBinary* refused = nullptr;
    for (int wait = 0; wait < 1000 && !refused; ++wait) {
        for (GameBinary* g : {&first, &second}) {
            if (!refused && g->Wait(0.01)) refused = g;
        }
    }
    ASSERT_TRUE(refused) << "both games run on one store";
    running = refused == &first ? &second : &first;
    EXPECT_EQ(refused->Wait(), 1);
    EXPECT_EQ(refused->err(), "lumora: the game is already running on " + file.string() + "; nothing was started\n");
    EXPECT_EQ(refused->out(), "");
    EXPECT_NE(running->Ask("prefs").find("\"totalScore_mode5\": 594"), std::string::npos);

    // The bot and the window on the held store say so in one line and end.
    GameBinary bot({"--autoplay", "1", "--prefs", file.string()});
    EXPECT_EQ(bot.Wait(), 1);
    EXPECT_EQ(bot.err(), "lumora: the game is already running on " + file.string() + "; nothing was started\n");
    GameBinary window({"--prefs", file.string()}, {{"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy"}, {}});
    EXPECT_EQ(window.Wait(), 1);
    EXPECT_EQ(window.err(), "lumora: the game is already running on " + file.string() + "; close it first\n");

    running->CloseInput();
    EXPECT_EQ(running->Wait(), 0);
    EXPECT_NE(ReadFile(file).find("int totalScore_mode5 594\n"), std::string::npos);
    // The store is free again once the game has ended.
    GameBinary after(args);
    after.CloseInput();
    EXPECT_EQ(after.Wait(), 0);
}

// A rename over the store survives a power cut only once the new file's
// bytes are on the disk before it, and the folder holding the new name
// after it. A probe preloaded into the game logs the syncs and renames.
TEST(StoreProcess, EveryWriteSyncsTheNewFileBeforeItReplacesTheStoreAndTheFolderAfter) {
    TempDir dir;
    const fs::path folder = fs::canonical(dir.path);
    const fs::path file = folder / "prefs.store";
    const fs::path log = folder / "syncs.log";
    std::string sanitizer = "ASAN_OPTIONS=verify_asan_link_order=0";
    if (const char* options = std::getenv("ASAN_OPTIONS")) sanitizer += std::string(":") + options;
    GameBinary game({"--headless", "--prefs", file.string(), "--seed", "3"},
                    {{"LD_PRELOAD=" LUMORA_SYNC_PROBE, "LUMORA_SYNC_LOG=" + log.string(), sanitizer}, {}});
    game.Send("click PreloadScene_FirstStart_PrivacyPolicy.Button_AcceptPrivacyPolicy\nframes 3\n"
              "click Canvas_MainMenu.Button_NewGame\nclick Canvas_Panel_NewGame.Button_Play_NewGame\nframes 2\n");
    game.CloseInput();
    ASSERT_EQ(game.Wait(), 0) << game.err();

    std::vector<std::string> lines;
    std::istringstream in(ReadFile(log));
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    int replaced = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string prefix = "rename ";
        if (!lines[i].starts_with(prefix) || !lines[i].ends_with(" " + file.string())) continue;
        ++replaced;
        const std::string temporary = lines[i].substr(prefix.size(), lines[i].size() - prefix.size() - file.string().size() - 1);
        EXPECT_TRUE(i > 0 && lines[i - 1] == "sync " + temporary) << "before line " << i << ": " << lines[i];
        EXPECT_TRUE(i + 1 < lines.size() && lines[i + 1] == "sync " + folder.string()) << "after line " << i;
    }
    EXPECT_GE(replaced, 2) << "the first start and the new game each write the store";
}

}  // namespace
}  // namespace lumora
