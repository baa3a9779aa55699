// Faults the fuzzers and the sanitizers found, each with the input that
// showed it.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "TestWorld.h"
#include "app/driver/HeadlessDriver.h"
#include "game/state/Global.h"
#include "scenes/GameData.h"

namespace lumora {
namespace {

using testing::TempDir;

struct StoredScore {
    int stored;
    int after;  // the score once the move and its cascade are done
};
void PrintTo(const StoredScore& s, std::ostream* os) { *os << "stored " << s.stored; }

class StoredScoreAtTheTop : public ::testing::TestWithParam<StoredScore> {};

// The store is the player's to edit; the points of the next move used to
// overflow the score (UBSan: signed integer overflow in the tile's burst).
TEST_P(StoredScoreAtTheTop, TheNextMoveStopsTheScoreAtTheLargestInt) {
    TempDir dir;
    const auto file = dir.path / "p.store";
    std::ofstream(file) << "int isAcceptedPrivacyPolicy 1\nint currentGameMode 3\nint currentLives 3\n"
                        << "int firstStartGameProcess 1\nint currentScore " << GetParam().stored << "\nend 5\n";
    std::vector<std::string> errors;
    const auto data = GameData::Load(LUMORA_DATA_DIR, errors);
    ASSERT_TRUE(data);
    HeadlessDriver::Options options;
    options.run.prefsFile = file;
    options.run.seed = 3;
    std::ostringstream out;
    {
        HeadlessDriver driver(*data, options, out);
        for (const char* line : {"settle", "click Canvas_MainMenu_Continue.Button_MainMenu_Continue",
                                 "set-board 01234501 23450123 45012345 23450123 01224501 45013345 23430123 01234501",
                                 "touch 3 2", "touch 4 2", "settle", "label text_scoreTopPanel", "prefs"}) {
            driver.Execute(line);
        }
    }
    Global = GlobalState{};
    std::istringstream answers(out.str());
    std::vector<std::string> lines;
    for (std::string line; std::getline(answers, line);) lines.push_back(line);
    ASSERT_EQ(lines.size(), 4u) << out.str();
    const std::string after = std::to_string(GetParam().after);
    EXPECT_TRUE(lines[2].starts_with(R"({"text": ")" + after + "\"")) << lines[2];
    EXPECT_NE(lines[3].find(R"("currentScore": )" + after), std::string::npos) << lines[3];
}

INSTANTIATE_TEST_SUITE_P(FuzzRegression, StoredScoreAtTheTop,
                         ::testing::Values(StoredScore{2147483640, 2147483647}, StoredScore{2147483647, 2147483647}));

}  // namespace
}  // namespace lumora
