// The board raises what the player should see and hear as events, and ends
// each cascade in exactly one decision, whoever listens.
#include <gtest/gtest.h>

#include "RulesBoard.h"

namespace lumora {
namespace {

using rules::RulesBoard;

// Counts the board's events.
class Ear : public Component {
public:
    void Burst() { ++bursts; }
    void Score() { ++scores; }
    void Rest() { ++rests; }
    void Stuck() { ++stuck; }
    int bursts = 0, scores = 0, rests = 0, stuck = 0;
};

Ear& Listen(RulesBoard& game) {
    Ear& ear = game.world.scene().CreateObject("Ear").AddComponent<Ear>();
    Board& board = game.board();
    board.tileBursting.Connect(RefTo(ear), &Ear::Burst);
    board.scoreChanged.Connect(RefTo(ear), &Ear::Score);
    board.boardAtRest.Connect(RefTo(ear), &Ear::Rest);
    board.outOfMoves.Connect(RefTo(ear), &Ear::Stuck);
    return ear;
}

int Marked() {
    int marked = 0;
    for (int y = 0; y < Global.sizeY; ++y) {
        for (int x = 0; x < Global.sizeX; ++x) marked += Global.tileArray(x, y)->isReadyToDestroy;
    }
    return marked;
}

// Normal mode: swapping (3, 2) with (4, 2) lines up three 3s at the bottom
// of column 3; once it has dropped, row 0 holds 5 5 5, and refills may chain on.
TEST(BoardEvents, EveryWaveEndsInOneDecisionAndEveryBurstIsHeard) {
    RulesBoard game;
    game.dt = 0.01;
    game.StartGame(3);
    game.SetBoard({"23450123", "01234501", "45012345", "23450123", "01254501", "45013345", "23430123", "01235501"});
    Ear& ear = Listen(game);
    game.Touch(3, 2);
    game.Touch(4, 2);
    // A wave's tiles are all marked at once and stay marked until they burst.
    int waves = 0, tiles = 0, wasMarked = 0;
    for (int frame = 0; game.CascadeRunning(); ++frame) {
        ASSERT_LT(frame, 6000);
        game.Frames(1);
        const int marked = Marked();
        if (marked > 0 && wasMarked == 0) {
            ++waves;
            tiles += marked;
        }
        wasMarked = marked;
    }
    ASSERT_GE(waves, 2) << "the fall lines up a chain";
    EXPECT_EQ(ear.rests, waves) << "one decision at the end of every wave";
    EXPECT_EQ(ear.bursts, tiles) << "a crush asked for by every bursting tile";
    EXPECT_EQ(ear.scores, tiles);
    EXPECT_EQ(ear.stuck, 0);
    EXPECT_TRUE(Global.gamePlayIsFree);
}

}  // namespace
}  // namespace lumora
