/*
 * Exercises PrefStore from plain memory reads up to a process killed mid-run. Tests that touch the
 * disk take a fresh TempDir and judge the outcome through a second store, PrefStore::Parse or the
 * raw bytes, so they see what reached the file and not what the writer still holds in memory. Set
 * calls change memory and Flush carries them to the file. The Log passed to a store collects its
 * warnings, and an empty log stands for a file that read back whole.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <limits>
#include <random>
#include <sstream>

#include "TestWorld.h"
#include "engine/Log.h"
#include "engine/PrefStore.h"

namespace lumora {
namespace {

using testing::TempDir;

// Binary mode keeps the bytes as they are, for exact comparison. A file that can't be opened reads
// as an empty string.
std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteFile(const std::filesystem::path& file, std::string_view text) {
    // The temporary stream closes at the end of this statement, so the text is in the file before
    // a store opens it.
    std::ofstream(file, std::ios::binary) << text;
}

// A getter doesn't convert between types: the int 7 read as a float gives 0, not 7. HasKey is what
// tells a missing key from a stored zero.
TEST(PrefStore, MissingKeysAndOtherTypesReadAsZeroOrEmpty) {
    PrefStore store;
    store.SetInt("count", 7);
    EXPECT_FALSE(store.HasKey("absent"));
    EXPECT_EQ(store.GetInt("absent"), 0);
    EXPECT_EQ(store.GetFloat("absent"), 0.0f);
    EXPECT_EQ(store.GetString("absent"), "");
    EXPECT_TRUE(store.HasKey("count"));
    EXPECT_EQ(store.GetFloat("count"), 0.0f);
    EXPECT_EQ(store.GetString("count"), "");
}

TEST(PrefStore, EveryTypeRoundTripsExactlyThroughTheFile) {
    TempDir dir;
    const auto file = dir.path / "prefs.store";
    // Thirds and sums such as 0.1f + 0.2f need enough digits written to come back bit for bit; the
    // others try the sign of zero and both ends of the float range.
    const std::vector<float> floats{0.8f, 0.6f, 1.0f / 3.0f, 0.1f + 0.2f, -0.0f, 1e-38f, 3.4028235e38f,
                                    std::numeric_limits<float>::denorm_min(), 0.2f * 5};
    // A quote, backslash, tab or newline written raw would break a format of one entry a line, so
    // these must survive whatever escaping is used.
    const std::vector<std::string> strings{"UA", "", "Ґанок «ї» ё", "quote \" back \\ tab\t nl\n", std::string("\x01\x7f", 2)};
    const std::vector<int> ints{0, -1, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};
    Log log;
    {
        // The inner scope destroys the writing store before `back` opens the same file.
        PrefStore store(file, log);
        for (std::size_t i = 0; i < floats.size(); ++i) store.SetFloat("f" + std::to_string(i), floats[i]);
        for (std::size_t i = 0; i < strings.size(); ++i) store.SetString("s" + std::to_string(i), strings[i]);
        for (std::size_t i = 0; i < ints.size(); ++i) store.SetInt("i" + std::to_string(i), ints[i]);
        store.SetString("odd key with spaces", "x");
        store.Flush();
    }
    PrefStore back(file, log);
    for (std::size_t i = 0; i < floats.size(); ++i) {
        const float read = back.GetFloat("f" + std::to_string(i));
        // -0.0f == 0.0f holds, so the equality check alone would miss a lost sign.
        EXPECT_EQ(std::signbit(read), std::signbit(floats[i]));
        EXPECT_EQ(read, floats[i]) << "float " << i;
    }
    for (std::size_t i = 0; i < strings.size(); ++i) EXPECT_EQ(back.GetString("s" + std::to_string(i)), strings[i]);
    for (std::size_t i = 0; i < ints.size(); ++i) EXPECT_EQ(back.GetInt("i" + std::to_string(i)), ints[i]);
    EXPECT_EQ(back.GetString("odd key with spaces"), "x");
    EXPECT_TRUE(log.lines().empty());
}

TEST(PrefStore, KeepsFirstWriteOrderAndReadableLines) {
    PrefStore store;
    store.SetInt("b", 1);
    store.SetFloat("a", 0.5f);
    // Overwriting keeps the entry's place: b, a, b again leaves two entries, b first with the
    // value 2, and the closing line counts 2.
    store.SetInt("b", 2);
    ASSERT_EQ(store.entries().size(), 2u);
    EXPECT_EQ(store.entries()[0].key, "b");
    EXPECT_EQ(PrefStore::Format(store.entries()),
              "# Lumora Quorbit preferences: TYPE KEY VALUE, one entry a line\nint b 2\nfloat a 0.5\nend 2\n");
}

TEST(PrefStore, WritesReachTheFileOnlyAtFlushAndReplaceItWhole) {
    TempDir dir;
    const auto file = dir.path / "prefs.store";
    Log log;
    PrefStore store(file, log);
    store.SetInt("score", 10);
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_TRUE(store.HasUnflushedWrites());
    store.Flush();
    EXPECT_FALSE(store.HasUnflushedWrites());
    EXPECT_NE(ReadFile(file).find("int score 10\n"), std::string::npos);
    // Nothing is left beside the store but its lock.
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path)) names.push_back(entry.path().filename());
    // Directory iteration has no set order, so the names are sorted before they are compared.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"prefs.store", "prefs.store.lock"}));
}

// `kept` holds the int entries that must survive; its size is also the full entry count, so a bad
// line kept by mistake fails the test.
struct Damage {
    const char* name;
    std::string text;
    std::map<std::string, int> kept;
};
// GoogleTest finds this by argument lookup and prints the case's name in place of the struct's
// bytes.
void PrintTo(const Damage& damage, std::ostream* os) { *os << damage.name; }

class DamagedFile : public ::testing::TestWithParam<Damage> {};

TEST_P(DamagedFile, KeepsTheReadableEntriesACopyAndOneWarning) {
    const Damage& damage = GetParam();
    TempDir dir;
    const auto file = dir.path / "prefs.store";
    WriteFile(file, damage.text);
    {
        Log log;
        PrefStore store(file, log);
        for (const auto& [key, value] : damage.kept) EXPECT_EQ(store.GetInt(key), value) << key;
        EXPECT_EQ(store.entries().size(), damage.kept.size());
        // Must stop the test on failure, since the next line indexes the first log line.
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_TRUE(log.lines()[0].starts_with("PREFS: ")) << log.lines()[0];
        EXPECT_EQ(ReadFile(file.string() + ".damaged"), damage.text);
        // The next flush writes a clean file with what was kept.
        store.Flush();
    }
    // A fresh log shows that the rewritten file raises no warning of its own.
    Log again;
    PrefStore reread(file, again);
    EXPECT_TRUE(again.lines().empty());
    EXPECT_EQ(reread.entries().size(), damage.kept.size());
}

const std::string kWhole = "# header\nint a 1\nint b 22\nint c 333\nend 3\n";

// The first case cuts the text to end in "int c 3", which would parse as 3, so an unfinished last
// line must be dropped. In LinesLost each line is well formed, and only the count gives the damage
// away: 3 promised, 1 found.
INSTANTIATE_TEST_SUITE_P(
    PrefStore, DamagedFile,
    ::testing::Values(
        Damage{"TruncatedInsideALine", kWhole.substr(0, kWhole.find("333") + 1), {{"a", 1}, {"b", 22}}},
        Damage{"TruncatedBeforeTheEnd", kWhole.substr(0, kWhole.find("end")), {{"a", 1}, {"b", 22}, {"c", 333}}},
        Damage{"GarbageBetweenEntries", "int a 1\n\x89PNG\x1a garbage\nint 12\nfloat f notanumber\nint c 333\nend 2\n",
               {{"a", 1}, {"c", 333}}},
        Damage{"WholeGarbage", std::string("\x00\xff\xfe junk \x01\n\n\x7f", 12), {}},
        Damage{"EmptyFile", "", {}},
        Damage{"LinesLost", "int a 1\nend 3\n", {{"a", 1}}}),
    [](const auto& p) { return std::string(p.param.name); });

// One frame's writes: the frame number and values derived from it.
class FrameWriter : public Component {
public:
    // All three values come from one frame number, so a file mixing two frames' writes would show
    // up as a mismatch.
    void OnFrame() override {
        const int n = static_cast<int>(engine().frameCount());
        engine().prefs().SetInt("frame", n);
        engine().prefs().SetFloat("third", static_cast<float>(n) / 3.0f);
        engine().prefs().SetString("name", "frame " + std::to_string(n));
    }
};

// A child process runs frames and reports each finished frame on a pipe;
// the parent kills it at a random moment. Every reported frame must be in
// the file, and the file must read back whole.
TEST(PrefStore, SigkillAfterAFrameLosesNoneOfItsWrites) {
    TempDir dir;
    const auto file = dir.path / "prefs.store";
    std::mt19937 rng(20261223);
    for (int round = 0; round < 25; ++round) {
        int pipeFds[2];
        ASSERT_EQ(::pipe(pipeFds), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipeFds[0]);
            testing::TestWorld world([](Scene& s) { s.CreateObject("Writer").AddComponent<FrameWriter>(); }, file);
            for (;;) {
                world.session.RunFrame(1.0 / 30);
                const int n = static_cast<int>(world.engine.frameCount());
                // Reported only after RunFrame returns, so a number in the pipe means that frame
                // is finished. _exit leaves without running the parent's inherited test cleanup.
                if (::write(pipeFds[1], &n, sizeof n) != sizeof n) ::_exit(1);
            }
        }
        ::close(pipeFds[1]);
        const int framesBeforeKill = std::uniform_int_distribution<int>(1, 40)(rng);
        int lastReported = 0;
        for (int i = 0; i < framesBeforeKill; ++i) {
            // With the parent's write end closed, a child that dies early makes this read return 0
            // and fail instead of blocking forever.
            ASSERT_EQ(::read(pipeFds[0], &lastReported, sizeof lastReported), static_cast<ssize_t>(sizeof lastReported));
        }
        ::usleep(std::uniform_int_distribution<unsigned>(0, 3000)(rng));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ::close(pipeFds[0]);

        const PrefStore::ParseResult parsed = PrefStore::Parse(ReadFile(file));
        ASSERT_FALSE(parsed.damage) << "round " << round << ": " << *parsed.damage;
        int frame = 0;
        float third = 0;
        std::string name;
        for (const auto& e : parsed.entries) {
            if (e.key == "frame") frame = std::get<int>(e.value);
            if (e.key == "third") third = std::get<float>(e.value);
            if (e.key == "name") name = std::get<std::string>(e.value);
        }
        // The child may finish more frames between the last read and the kill, so the stored frame
        // can be ahead of the reported one but not behind it.
        EXPECT_GE(frame, lastReported) << "round " << round;
        EXPECT_EQ(third, static_cast<float>(frame) / 3.0f);
        EXPECT_EQ(name, "frame " + std::to_string(frame));
    }
}

}  // namespace
}  // namespace lumora
