// The program may end at any frame: from a quit, or unannounced once the
// app is in the background. What the player has seen happen to the game by
// then is what the next run continues: the points of a cascade under way,
// and the life of a board already found without a move.
#include <gtest/gtest.h>

#include "CascadeFixtures.h"

namespace lumora {
namespace {

using testing::DrivenCascade;

const std::string kContinue = "click Canvas_MainMenu_Continue.Button_MainMenu_Continue";

// Swapping (0, 2) with (1, 2) of this mode-3 board lines up three; ten
// frames later the burst has scored, and the cascade is still falling.
const std::string kLineBoard = "23450123 01234501 45012345 23450123 51234501 24012345 43450123 45534501";
// Swapping (2, 6) with (2, 7) lines up three; with seed 1 the refill leaves
// no move, found 36 frames after the swap, a second before the panel opens.
const std::string kStuckAfterRefill = "55450123 01534501 45012345 23450123 01234501 45012345 23450123 01234501";

int StoredInt(DrivenCascade& c, const std::string& key) { return AskJson(c.game, "prefs")[key].get<int>(); }

TEST(ProgramEnd, ThePointsOfACascadeUnderWayAreKept) {
    for (const std::string ending : {"restart", "app pause"}) {
        DrivenCascade c(3, 5, kLineBoard);
        c.game.Run({"touch 0 2", "touch 1 2", "frames 10"});
        ASSERT_EQ(c.Global()["score"], 27);
        ASSERT_EQ(c.Global()["gamePlayIsFree"], false) << "the cascade is under way";
        ASSERT_EQ(StoredInt(c, "currentScore"), 0);

        c.game.Run({ending});
        EXPECT_EQ(StoredInt(c, "currentScore"), 27) << ending;
        EXPECT_EQ(StoredInt(c, "totalScore_mode3"), 27) << ending;
        if (ending != "restart") continue;
        c.game.Run({"settle", kContinue});
        EXPECT_EQ(c.Global()["score"], 27);
        EXPECT_EQ(AskJson(c.game, "label text_scoreTopPanel")["text"], "00000027");
    }
}

// Without a game to continue the stored score is another run's, not the
// zero this run starts from.
TEST(ProgramEnd, QuittingFromTheMenuOfANewRunKeepsTheStoredScore) {
    DrivenCascade c(3, 5, kLineBoard);
    c.game.Run({"touch 0 2", "touch 1 2", "settle", "restart", "settle"});
    const int stored = StoredInt(c, "currentScore");
    ASSERT_GE(stored, 27);
    c.game.Run({"app pause", "restart"});
    EXPECT_EQ(StoredInt(c, "currentScore"), stored);
}

TEST(ProgramEnd, ABoardFoundWithoutAMoveCostsItsLifeWhenTheProgramEndsDuringTheWait) {
    struct Case {
        const char* how;
        int livesBefore;
        std::vector<std::string> ending;
    };
    const std::vector<Case> cases{
        {"a quit", 3, {"restart"}},
        {"a quit on the last life", 1, {"restart"}},
        {"the app in the background", 3, {"app pause"}},
        {"the app in the background on the last life", 1, {"app pause"}},
    };
    for (const Case& k : cases) {
        DrivenCascade c(3, 1, kStuckAfterRefill);
        c.game.Run({"set-pref int currentLives " + std::to_string(k.livesBefore), "frames 1", "touch 2 6", "touch 2 7",
                    "frames 36"});
        ASSERT_FALSE(c.Shown("GO_panelEndMoves")) << k.how << ": the panel opens a second later";
        ASSERT_EQ(c.Global()["gamePlayIsFree"], false) << k.how << ": the board is found without a move";
        ASSERT_EQ(StoredInt(c, "currentLives"), k.livesBefore) << k.how;

        c.game.Run(k.ending);
        const int left = k.livesBefore - 1;
        EXPECT_EQ(StoredInt(c, "currentLives"), left) << k.how;
        EXPECT_EQ(StoredInt(c, "firstStartGameProcess"), left > 0 ? 1 : 0) << k.how;
    }
}

// The life taken while the app was away is the one the panel shows when it
// opens; it is not taken a second time.
TEST(ProgramEnd, ALifeTakenInTheBackgroundIsTakenOnce) {
    for (const int livesBefore : {3, 1}) {
        DrivenCascade c(3, 1, kStuckAfterRefill);
        c.game.Run({"set-pref int currentLives " + std::to_string(livesBefore), "frames 1", "touch 2 6", "touch 2 7",
                    "frames 36", "app pause", "app resume", "events", "settle"});
        ASSERT_TRUE(c.Shown("GO_panelEndMoves")) << livesBefore;
        const int left = livesBefore - 1;
        EXPECT_EQ(StoredInt(c, "currentLives"), left) << livesBefore;
        EXPECT_EQ(AskJson(c.game, "label text_numberOfLives")["text"], std::to_string(left)) << livesBefore;
        EXPECT_EQ(c.Shown("GO_text_gameOver"), left == 0) << livesBefore;
        EXPECT_EQ(c.Shown("GO_text_minusLife"), left > 0) << livesBefore;
        EXPECT_EQ(c.Sounds("lifeWasted"), 1) << livesBefore;
    }
}

}  // namespace
}  // namespace lumora
