// A cascade ends in one decision for the whole board, taken once it is full
// and at rest: a chain, free play or out of moves. Until then play is locked.
#include <gtest/gtest.h>

#include "CascadeFixtures.h"

namespace lumora {
namespace {

using testing::DrivenCascade;
using testing::HasLine;
using testing::HasMove;

// Until the cascade has ended nothing is marked, bursting, falling or fading.
bool CascadeOver(DrivenCascade& c) {
    const nlohmann::json b = c.Board();
    return b["holes"] == 0 && b["marked"] == 0 && b["falling"] == 0 && b["spawning"] == 0 &&
           c.Global()["gamePlayIsFree"] == true;
}

TEST(CascadeDecision, AChainBurstsOnceWhateverThePlayerTouchesWhileItWaits) {
    struct Try {
        const char* what;
        std::vector<std::string> touches;
    };
    for (const Try& t : {Try{"the same swap again", {"touch 3 6", "touch 3 7"}},
                         Try{"a swap that would break the chain's line", {"touch 3 5", "touch 4 5"}}}) {
        DrivenCascade c(1, 1, testing::kChainBoard);
        c.game.Run({"touch 3 6", "touch 3 7", "frames 20"});
        ASSERT_EQ(c.Board()["marked"], 3) << "the refill lines up three: the chain waits to burst";
        EXPECT_EQ(c.Global()["score"], 9);
        EXPECT_EQ(c.Global()["gamePlayIsFree"], false) << "play stays locked while the chain waits";

        c.game.Run(t.touches);
        EXPECT_TRUE(c.Global()["selectedTile1"].is_null()) << t.what << " is not taken";
        c.game.Run({"settle"});
        EXPECT_EQ(c.Global()["score"], 18) << t.what << ": each line scores once";
        EXPECT_FALSE(HasLine(c.Ids())) << t.what << ": no line is left standing";
        EXPECT_EQ(c.Global()["gamePlayIsFree"], true);
    }
}

// Several refilled tiles end their fade in one frame here; only one of them
// may decide, and only a board without a move costs a life.
TEST(CascadeDecision, OutOfMovesOnlyForABoardWithoutAMoveAndOnlyOnce) {
    for (const std::uint64_t seed : {std::uint64_t{127}, std::uint64_t{198}, std::uint64_t{228}, testing::kSeedOutOfMoves}) {
        DrivenCascade c(5, seed, testing::kLastMoveBoard);
        c.game.Run({"events", "touch 2 7", "touch 3 7", "frames 50", "settle"});
        const testing::Rows ids = c.Ids();
        const bool stuck = !HasMove(ids);
        EXPECT_EQ(stuck, seed == testing::kSeedOutOfMoves) << "seed " << seed;
        EXPECT_FALSE(HasLine(ids)) << "seed " << seed;
        EXPECT_EQ(c.Shown("GO_panelEndMoves"), stuck) << "seed " << seed;
        const nlohmann::json events = AskJson(c.game, "events");
        const nlohmann::json& sounds = events["sounds"];
        EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "lifeWasted"), stuck ? 1 : 0) << "seed " << seed;
        EXPECT_EQ(events["log"].size(), stuck ? 1u : 0u) << "one warning a stuck board, seed " << seed;
        EXPECT_EQ(c.Global()["gamePlayIsFree"], !stuck) << "seed " << seed;
        EXPECT_EQ(AskJson(c.game, "prefs")["currentLives"], stuck ? 2 : 3) << "seed " << seed;
    }
}

TEST(CascadeDecision, PauseBackAndTouchesDoNothingAtAnyFrameOfTheCascade) {
    DrivenCascade c(1, 1, testing::kChainBoard);
    c.game.Run({"touch 3 6", "touch 3 7", "events"});
    // Each try runs one frame, its input taken before anything moves.
    const std::vector<std::string> tries{"click Canvas_GameProcess_Pause.Button_Pause", "back", "touch 0 0"};
    for (std::size_t frame = 0; !CascadeOver(c); ++frame) {
        ASSERT_LT(frame, 300u) << "the cascade ends";
        c.game.Run({tries[frame % tries.size()]});
        ASSERT_FALSE(c.Shown("GO_panelMainMenu")) << tries[frame % tries.size()] << " at frame " << frame;
        ASSERT_TRUE(c.Shown("GO_board"));
        ASSERT_NE(c.Board()["selected"], nlohmann::json::array({0, 0})) << "touch at frame " << frame;
    }
    EXPECT_EQ(c.Sounds("click"), 0) << "a locked pause button does not even click";
    EXPECT_EQ(c.Global()["score"], 18);
    c.game.Run({"back"});
    EXPECT_TRUE(c.Shown("GO_panelMainMenu")) << "once play is free the back key pauses";
}

}  // namespace
}  // namespace lumora
