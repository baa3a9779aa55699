// Faults the fuzzers and the sanitizers found, each with the input that
// showed it.
#include <gtest/gtest.h>

#include <fstream>

#include "DrivenGame.h"
#include "TestWorld.h"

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
    Driven game(file, 3);
    auto answers = game.RunJson({"settle", "click Canvas_MainMenu_Continue.Button_MainMenu_Continue",
                                 "set-board 01234501 23450123 45012345 23450123 01224501 45013345 23430123 01234501",
                                 "touch 3 2", "touch 4 2", "settle", "label text_scoreTopPanel", "prefs"});
    ASSERT_EQ(answers.size(), 4u) << game.out.str();
    EXPECT_EQ(answers[2]["text"], std::to_string(GetParam().after));
    EXPECT_EQ(answers[3]["currentScore"], GetParam().after);
}

INSTANTIATE_TEST_SUITE_P(FuzzRegression, StoredScoreAtTheTop,
                         ::testing::Values(StoredScore{2147483640, 2147483647}, StoredScore{2147483647, 2147483647}),
                         [](const auto& p) { return "Stored" + std::to_string(p.param.stored); });

}  // namespace
}  // namespace lumora
