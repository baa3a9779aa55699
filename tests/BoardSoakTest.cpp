#include <gtest/gtest.h>

#include "GameWorld.h"

namespace lumora {
namespace {

// At rest every cell's tile knows its cell, stands on it, and shows one of
// the figures the standing board was built with.
void ExpectRestingBoard(testing::GameWorld& game) {
    const int figures = static_cast<int>(Global.currentTileSprites.size());
    for (int y = 0; y < Global.sizeY; ++y) {
        for (int x = 0; x < Global.sizeX; ++x) {
            const Tile& t = game.tile(x, y);
            ASSERT_EQ(t.x, x);
            ASSERT_EQ(t.y, y);
            ASSERT_EQ(t.position(), (Vec2{static_cast<float>(x), static_cast<float>(y)}));
            ASSERT_TRUE(t.ID >= 0 && t.ID < figures) << "figure " << t.ID << " of " << figures;
            ASSERT_EQ(t.sprite, Global.currentTileSprites[static_cast<std::size_t>(t.ID)]);
            ASSERT_TRUE(t.sr->visible);
        }
    }
}

// Plays the hinted move again and again, in every mode, with a varying
// frame time; every cascade must end and leave a sound board.
TEST(BoardSoak, HintedMovesAlwaysSettleOnASoundBoard) {
    for (int mode = 1; mode <= 5; ++mode) {
        testing::GameWorld game(testing::LoadGameConfig(), static_cast<std::uint64_t>(mode) * 7919);
        game.StartGame(mode);
        int moves = 0;
        int lastScore = 0;
        for (int i = 0; i < 150; ++i) {
            if (game.canvas().GO_panelEndMoves->IsShown()) {
                if (game.prefs().GetInt(keys::currentLives) == 0) break;
                game.canvas().canvas_Panel_EndMoves->Button_Reshuffle();
            }
            ASSERT_TRUE(Global.gamePlayIsFree);
            ExpectRestingBoard(game);
            ASSERT_GE(Global.score, lastScore);
            lastScore = Global.score;
            Ref<Tile> first = Global.tileForPossibleMove1;
            Ref<Tile> second = Global.tileForPossibleMove2;
            ASSERT_TRUE(first && second);
            game.dt = (i % 3 == 0) ? 0.2 : 1.0 / 30;  // long frames must not derail a move
            game.Touch(first->x, first->y);
            game.Touch(second->x, second->y);
            ASSERT_TRUE(game.Settle()) << "mode " << mode << " move " << i;
            ++moves;
        }
        EXPECT_GT(moves, 10) << "mode " << mode;
    }
}

}  // namespace
}  // namespace lumora
