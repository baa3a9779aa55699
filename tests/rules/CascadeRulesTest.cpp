// A cascade on the board alone: swaps and swap-backs, bursts, falls,
// refills and chains, the idle hint and the touch's state machine.
#include <gtest/gtest.h>

#include <algorithm>

#include "RulesBoard.h"

namespace lumora {
namespace {

using rules::RulesBoard;

// A normal-mode board where swapping (3,2) with (4,2) lines up three 3s at
// the bottom of column 3, and nothing else lines up.
const std::vector<std::string> kLineAtTheBottom{
    "23450123", "01234501", "45012345", "23450123", "01224501", "45013345", "23430123", "01234501"};
// The same, but once column 3 has dropped by three, row 0 holds 5 5 5: a chain.
const std::vector<std::string> kChainAfterTheFall{
    "23450123", "01234501", "45012345", "23450123", "01254501", "45013345", "23430123", "01235501"};

// A normal-mode game on a laid-out board, played with frames of `frame`.
struct PlayedGame : RulesBoard {
    explicit PlayedGame(const std::vector<std::string>& layout, double frame = 0.01) {
        dt = frame;
        StartOn(3, layout);
    }
};

TEST(Swap, ASwapWithoutALineSlidesBackAndFreesPlay) {
    PlayedGame game(kLineAtTheBottom, 1.0 / 30);
    Ref<Tile> left = Global.tileArray(0, 7);
    Ref<Tile> right = Global.tileArray(1, 7);
    game.Swap(0, 7, 1, 7);
    EXPECT_FALSE(Global.gamePlayIsFree);
    EXPECT_TRUE(Global.isChangeFirstToSecondTile);
    ASSERT_TRUE(game.Settle());
    EXPECT_EQ(left->position(), (Vec2{0, 7}));
    EXPECT_EQ(right->position(), (Vec2{1, 7}));
    EXPECT_EQ(Global.tileArray(0, 7), left);
    EXPECT_EQ(left->x, 0);
    EXPECT_EQ(right->x, 1);
    EXPECT_TRUE(Global.gamePlayIsFree);
    EXPECT_TRUE(Global.isHintTimer);
    EXPECT_FALSE(Global.selectedTile1);
    EXPECT_EQ(Global.score, 0);
}

TEST(Swap, MovesEndOnTheirGoalsHoweverLongTheFrame) {
    for (const double frame : {0.5, 1.0, 3.0}) {
        PlayedGame game(kLineAtTheBottom, frame);
        game.Swap(0, 7, 1, 7);
        ASSERT_TRUE(game.Settle(120)) << "no-line swap, frame " << frame;
        EXPECT_EQ(Global.tileArray(0, 7)->position(), (Vec2{0, 7}));
        game.Swap(3, 2, 4, 2);
        ASSERT_TRUE(game.Settle(120)) << "line swap and cascade, frame " << frame;
        EXPECT_GE(Global.score, 27);
    }
}

TEST(Cascade, TilesAboveALineDropByItsLengthAndHolesRefillAtTheTop) {
    PlayedGame game(kLineAtTheBottom);
    game.Swap(3, 2, 4, 2);
    while (Global.isChangeFirstToSecondTile) game.Frames(1);
    std::vector<Ref<Tile>> above, burst;
    for (int y = 3; y < 8; ++y) above.push_back(Global.tileArray(3, y));
    for (int y = 0; y < 3; ++y) burst.push_back(Global.tileArray(3, y));
    const double start = game.Now();
    while (!game.AnyHole()) game.Frames(1);
    while (game.AnyHole()) {
        // Nothing falls before the clearing wait is over.
        if (game.Now() - start < 0.49) {
            for (const auto& t : above) EXPECT_FALSE(t->isReadyToFall);
        }
        game.Frames(1);
    }
    for (std::size_t i = 0; i < above.size(); ++i) {
        EXPECT_EQ(above[i]->y, static_cast<int>(i)) << "tile from row " << i + 3;
        EXPECT_EQ(above[i]->position(), (Vec2{3, static_cast<float>(i)}));
    }
    std::vector<int> refilledRows;
    for (const auto& t : burst) refilledRows.push_back(t->y);
    std::sort(refilledRows.begin(), refilledRows.end());
    EXPECT_EQ(refilledRows, (std::vector<int>{5, 6, 7}));
    ASSERT_TRUE(game.Settle());
}

TEST(Cascade, AChainBurstsFourTenthsOfASecondAfterTheFadeThatFoundIt) {
    PlayedGame game(kChainAfterTheFall);
    game.Swap(3, 2, 4, 2);
    while (!game.AnyHole()) game.Frames(1);
    while (game.AnyHole() || game.AnyFading()) game.Frames(1);
    const double full = game.Now();
    const Tile& chained = game.tile(4, 0);
    ASSERT_TRUE(chained.isReadyToDestroy) << "the fall lines up row 0";
    const int scoreBefore = Global.score;
    while (chained.sr->visible) game.Frames(1);
    EXPECT_NEAR(game.Now() - full, 0.4, 0.011);
    EXPECT_GT(Global.score, scoreBefore);
    EXPECT_EQ(game.prefs().GetInt(keys::currentScore), scoreBefore) << "stored when the board was full";
    ASSERT_TRUE(game.Settle());
}

TEST(Cascade, RefillsDrawFromTheFiguresTheBoardWasBuiltWith) {
    PlayedGame game(kLineAtTheBottom);
    // Another mode picked in the new-game panel without starting a game.
    Global.SetupModeDependencies(5);
    game.Swap(3, 2, 4, 2);
    ASSERT_TRUE(game.Settle());
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) EXPECT_LT(game.tile(x, y).ID, 6);
    }
}

// A new game can replace a board whose clearing wait is under way; that
// wait must not start falls and refills on the new board's holes.
TEST(Cascade, TheClearingWaitOfAReplacedBoardLeavesTheNewBoardAlone) {
    RulesBoard game;
    game.dt = 0.01;
    game.StartGame(3);
    const auto burstTheLine = [&] {
        game.SetBoard(rules::kOneLineAtTheBottom);
        ASSERT_TRUE(game.board().CheckMatch());
        game.board().CheckBoardToDestroyTiles();
    };
    burstTheLine();
    game.Frames(10);
    game.StartGame(3);
    burstTheLine();
    const double start = game.Now();
    while (game.Now() - start < Board::kClearingWait - 0.02) {
        game.Frames(1);
        ASSERT_FALSE(game.AnyFalling() || game.AnyFading()) << "at " << game.Now() - start << " s";
    }
    game.Frames(4);
    EXPECT_TRUE(game.AnyFalling()) << "the new board's own wait is over";
    ASSERT_TRUE(game.Settle());
}

TEST(Hint, SevenIdleSecondsFlagExactlyTheRecordedPair) {
    RulesBoard game;
    game.dt = 0.125;
    game.StartGame(3);
    auto hinted = [&] {
        std::vector<Tile*> flagged;
        for (int y = 0; y < 8; ++y) {
            for (int x = 0; x < 8; ++x) {
                if (game.tile(x, y).isHintTile) flagged.push_back(&game.tile(x, y));
            }
        }
        return flagged;
    };
    game.Frames(55);  // 6.875 s
    EXPECT_TRUE(hinted().empty());
    // Selecting and dropping a tile restarts the idle count from zero.
    game.Touch(0, 0);
    game.Touch(0, 0);
    game.Frames(54);
    EXPECT_TRUE(hinted().empty());
    game.Frames(1);
    const auto flagged = hinted();
    ASSERT_EQ(flagged.size(), 2u);
    EXPECT_TRUE(Global.tileForPossibleMove1 == flagged[0] || Global.tileForPossibleMove1 == flagged[1]);
    EXPECT_TRUE(Global.tileForPossibleMove2 == flagged[0] || Global.tileForPossibleMove2 == flagged[1]);
    EXPECT_FALSE(Global.isHintTimer);
    // The pulses end one after the other and the idle count starts again.
    game.Frames(13);
    EXPECT_LE(hinted().size(), 1u);
    game.Frames(12);
    EXPECT_TRUE(hinted().empty());
    EXPECT_TRUE(Global.isHintTimer);
}

TEST(Touch, ATouchWhilePlayIsNotFreeChangesNothing) {
    RulesBoard game;
    game.StartGame(3);
    Global.gamePlayIsFree = false;
    Global.hintTimer = 3;
    game.Touch(2, 2);
    EXPECT_FALSE(Global.selectedTile1);
    EXPECT_FLOAT_EQ(Global.hintTimer, 3 + static_cast<float>(game.dt));
    Global.gamePlayIsFree = true;
    Global.isPause = true;
    game.Touch(2, 2);
    EXPECT_FALSE(Global.selectedTile1);
}

TEST(Touch, TheSelectionMovesToADistantOrDiagonalTile) {
    RulesBoard game;
    game.StartGame(3);
    game.Touch(2, 2);
    EXPECT_TRUE(game.tile(2, 2).isSelectTile);
    for (const auto& [x, y] : std::vector<std::pair<int, int>>{{3, 3}, {6, 1}}) {
        game.Touch(x, y);
        EXPECT_EQ(Global.selectedTile1, Global.tileArray(x, y));
        EXPECT_FALSE(Global.isHintTimer);
        EXPECT_TRUE(Global.gamePlayIsFree);
    }
}

}  // namespace
}  // namespace lumora
