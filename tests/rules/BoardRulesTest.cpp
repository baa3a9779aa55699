/*
 * Lays out known boards and checks how the rules read them: the lines CheckMatch marks, the swap
 * the move search records, what a newly started board must satisfy, and how colours, position and
 * camera are set. RuleBoard turns pictures of rows into figures and reads the marks back as the
 * same kind of picture. Results pass through the shared Global, which building or destroying a
 * RulesBoard resets, so checks on one board have to come before the next board is made.
 */
#include <gtest/gtest.h>

#include <set>

#include "RulesBoard.h"
#include "game/board/BoardMatching.h"

namespace lumora {
namespace {

using rules::BoardShape;
using rules::RulesBoard;

// A 6 x 7 board in the hardest mode, laid out from rows where '.' is a
// filler figure (3 to 7) that forms neither lines nor moves of its own.
struct RuleBoard : RulesBoard {
    // Mode 5 plays figures 0 to 7, so the filler's 3 to 7 exist here while 0 to 2 stay free for
    // the patterns under test.
    RuleBoard() : RulesBoard(BoardShape{6, 7}) { StartGame(5); }

    // Rows are given top first while y counts from the bottom, so the first of 7 rows is y 6.
    void Lay(const std::vector<std::string>& pattern) {
        std::vector<std::string> rows = pattern;
        const int sizeY = static_cast<int>(rows.size());
        for (int row = 0; row < sizeY; ++row) {
            for (std::size_t x = 0; x < rows[static_cast<std::size_t>(row)].size(); ++x) {
                char& c = rows[static_cast<std::size_t>(row)][x];
                const int y = sizeY - 1 - row;
                // The figure grows by 1 per column and 2 per row, modulo 5, so cells one or two
                // apart in a row or column always differ. A swap that completes a line leaves two
                // of its tiles in place, and two filler tiles can't match there. For example (0,0)
                // is '3', (1,0) is '4' and (0,1) is '5'.
                if (c == '.') c = static_cast<char>('3' + (static_cast<int>(x) + 2 * y) % 5);
            }
        }
        SetBoard(rows);
    }

    // Marks as a picture: '.' unmarked, else the tile's line length.
    std::vector<std::string> Marks() {
        std::vector<std::string> rows;
        for (int y = Global.sizeY - 1; y >= 0; --y) {
            std::string row;
            for (int x = 0; x < Global.sizeX; ++x) {
                const Tile& t = tile(x, y);
                row += t.isReadyToDestroy ? static_cast<char>('0' + t.countOfDestroyedTilesInLine) : '.';
            }
            rows.push_back(row);
        }
        return rows;
    }
};

struct MarkCase {
    const char* name;
    std::vector<std::string> board;
    std::vector<std::string> marks;
};

TEST(MatchDetection, MarksEveryLineWithItsLength) {
    const std::string none = "......";
    // A tile shared by two lines holds only one length. In the L cases the corner belongs to a row
    // of four and a column of three: at the bottom left it ends up with 3, at the top left with 4.
    const std::vector<MarkCase> cases{
        {"row of three", {none, none, none, none, none, none, "000..."},
         {none, none, none, none, none, none, "333..."}},
        {"column of three", {none, none, none, none, "1.....", "1.....", "1....."},
         {none, none, none, none, "3.....", "3.....", "3....."}},
        {"row of four", {none, none, none, none, none, none, ".0000."}, {none, none, none, none, none, none, ".4444."}},
        {"row of five", {none, none, none, none, none, none, "00000."}, {none, none, none, none, none, none, "55555."}},
        {"L: row of four at the corner of a column of three",
         {none, none, none, none, "0.....", "0.....", "0000.."},
         {none, none, none, none, "3.....", "3.....", "3444.."}},
        {"L: column of three under a row of four",
         {none, none, none, none, "0000..", "0.....", "0....."},
         {none, none, none, none, "4444..", "3.....", "3....."}},
        {"plus", {none, none, none, "..0...", ".000..", "..0...", none},
         {none, none, none, "..3...", ".333..", "..3...", none}},
        {"two separate lines", {"111...", none, none, none, none, none, "...222"},
         {"333...", none, none, none, none, none, "...333"}},
        {"diagonal", {none, none, none, none, "..0...", ".0....", "0....."}, {none, none, none, none, none, none, none}},
    };
    for (const MarkCase& c : cases) {
        // Marks stay on the tiles after CheckMatch, so each case gets its own board.
        RuleBoard game;
        game.Lay(c.board);
        const bool found = game.board().CheckMatch();
        EXPECT_EQ(found, c.marks != std::vector<std::string>(7, none)) << c.name;
        EXPECT_EQ(game.Marks(), c.marks) << c.name;
    }
}

// CheckMatch answers true only for a line it has yet to mark. The second call meets the same three
// 0s, already marked with 3, and returns false, so a caller that needs the answer later must keep
// it.
TEST(MatchDetection, AFullMarkIsNeverFoundTwice) {
    RuleBoard game;
    game.Lay({"......", "......", "......", "......", "......", "......", "000..."});
    EXPECT_TRUE(game.board().CheckMatch());
    EXPECT_FALSE(game.board().CheckMatch());
}

// Cells are {x, y} with y counted from the bottom. The order of the pair matters: move is the tile
// that joins the line, swapWith the one whose place it takes.
struct HintCase {
    const char* name;
    std::vector<std::string> board;
    Vec2 move;
    Vec2 swapWith;
};

// Later finds overwrite earlier ones, so the swap in rows 4 and 5 beats the one in rows 0 and 1.
// Within a group the first pattern stays: (3,0) to (3,1) is recorded although (2,1) to (2,0) would
// also complete a line.
TEST(PossibleMoveSearch, RecordsTheLastHoldingPairInScanOrder) {
    const std::string none = "......";
    const std::vector<HintCase> cases{
        {"only a swap along the line itself", {none, none, none, none, none, none, "0100.."}, {0, 0}, {1, 0}},
        {"a tile moved down into the middle of a row", {none, none, none, none, none, "..0...", ".0.0.."}, {2, 1}, {2, 0}},
        {"the highest row wins", {none, "..1...", ".1.1..", none, none, "..0...", ".0.0.."}, {2, 5}, {2, 4}},
        {"a later group at the same anchor wins", {none, none, none, "..0...", ".00...", "...0..", none}, {3, 1}, {2, 1}},
        {"the first pattern of a group wins", {none, none, none, none, none, ".00...", ".0.0.."}, {3, 0}, {3, 1}},
        {"a swap along the line at the right edge", {none, none, none, none, none, none, "..0100"}, {2, 0}, {3, 0}},
        {"the far tile of a line at the right edge", {none, none, none, none, none, none, "..0010"}, {5, 0}, {4, 0}},
        {"a swap along the column at the bottom edge", {none, none, none, "0.....", "1.....", "0.....", "0....."},
         {0, 3}, {0, 2}},
    };
    for (const HintCase& c : cases) {
        RuleBoard game;
        game.Lay(c.board);
        ASSERT_FALSE(game.board().CheckMatch()) << c.name << ": the layout holds a line";
        EXPECT_TRUE(game.board().CheckBoardForPossibleMove()) << c.name;
        EXPECT_EQ(Global.tileForPossibleMove1->position(), c.move) << c.name;
        EXPECT_EQ(Global.tileForPossibleMove2->position(), c.swapWith) << c.name;
    }
}

TEST(PossibleMoveSearch, ABoardWithoutMovesKeepsTheRecordedPair) {
    RuleBoard game;
    game.Lay({"......", "......", "......", "......", "......", "......", "......"});
    // These cells touch only diagonally, so no search could have recorded them as a swap. Finding
    // them afterwards shows that a failed search writes nothing, and that only the returned bool
    // tells whether the pair is current.
    Global.tileForPossibleMove1 = Global.tileArray(4, 4);
    Global.tileForPossibleMove2 = Global.tileArray(5, 5);
    EXPECT_FALSE(game.board().CheckBoardForPossibleMove());
    EXPECT_EQ(Global.tileForPossibleMove1, Global.tileArray(4, 4));
    EXPECT_EQ(Global.tileForPossibleMove2, Global.tileArray(5, 5));
}

// The hint search accepts sliding the 0 at (0,0) along its row to (1,0), which turns 0100 into
// 1000. The stricter check for a new board's first move doesn't count such a swap.
TEST(BoardGeneration, InLineSwapsDoNotCountAsTheFirstMove) {
    RuleBoard game;
    game.Lay({"......", "......", "......", "......", "......", "......", "0100.."});
    EXPECT_TRUE(game.board().CheckBoardForPossibleMove());
    EXPECT_FALSE(HasNeighbourPatternMove(Global.sizeX, Global.sizeY));
}

TEST(BoardGeneration, FreshBoardsHoldNoLineAndANeighbourMoveInEveryMode) {
    for (int mode = 1; mode <= 5; ++mode) {
        for (std::uint64_t seed = 1; seed <= 40; ++seed) {
            // The mode stays below the factor 31, so no two passes share a seed: they run from 32
            // to 1245.
            RulesBoard game({}, seed * 31 + static_cast<std::uint64_t>(mode));
            game.StartGame(mode);
            ASSERT_TRUE(HasNeighbourPatternMove(Global.sizeX, Global.sizeY)) << mode << "/" << seed;
            ASSERT_FALSE(game.board().CheckMatch()) << "mode " << mode << " seed " << seed;
            ASSERT_EQ(Global.numberOfFigures, mode + 3);
        }
    }
}

TEST(BoardGeneration, StartGameShowsEveryTileOnItsCellAndRecordsTheLastMove) {
    RulesBoard game;
    game.StartGame(3);
    // Kept before the search below, which writes to the same two fields and must arrive at the
    // same pair on an unchanged board.
    Ref<Tile> recorded1 = Global.tileForPossibleMove1;
    Ref<Tile> recorded2 = Global.tileForPossibleMove2;
    for (int y = 0; y < Global.sizeY; ++y) {
        for (int x = 0; x < Global.sizeX; ++x) {
            const Tile& t = game.tile(x, y);
            EXPECT_EQ(t.x, x);
            EXPECT_EQ(t.y, y);
            EXPECT_EQ(t.sr->sprite, Global.currentTileSprites[static_cast<std::size_t>(t.ID)]);
            EXPECT_EQ(t.sr->color, Global.currentTileColors_Medium[static_cast<std::size_t>(t.ID)]);
        }
    }
    EXPECT_TRUE(game.board().CheckBoardForPossibleMove());
    EXPECT_EQ(Global.tileForPossibleMove1, recorded1);
    EXPECT_EQ(Global.tileForPossibleMove2, recorded2);
}

// A row line needs three columns, and a tile entering it from outside needs a second row.
TEST(BoardGeneration, TheSmallestUsefulBoardIsAccepted) {
    RulesBoard game(BoardShape{3, 2});
    game.StartGame(1);
    EXPECT_TRUE(HasNeighbourPatternMove(3, 2));
    EXPECT_FALSE(game.board().CheckMatch());
}

TEST(BoardLayout, PalettesAreDrawnWithoutReplacementAndShareTheirIndex) {
    // Mode 5 needs eight figures, so each of the eight colours must be drawn exactly once; a
    // repeat would leave fewer than eight indices in used.
    RulesBoard game(BoardShape{.colours = 8});
    game.StartGame(5);
    const Board& config = game.board();
    std::set<std::size_t> used;
    for (std::size_t k = 0; k < 8; ++k) {
        // Palette gives each entry its own second channel, so a colour matches at one index only.
        const auto it = std::find(config.colorsSaturated.begin(), config.colorsSaturated.end(),
                                  Global.currentTileColors_Saturated[k]);
        ASSERT_NE(it, config.colorsSaturated.end());
        const auto index = static_cast<std::size_t>(it - config.colorsSaturated.begin());
        used.insert(index);
        EXPECT_EQ(Global.currentTileColors_Medium[k], config.colorsMedium[index]);
        EXPECT_EQ(Global.currentTileColors_Dim[k], config.colorsDim[index]);
    }
    EXPECT_EQ(used.size(), 8u);
    std::set<std::string> pictures;
    for (const Sprite& s : Global.currentTileSprites) pictures.insert(s.name);
    EXPECT_EQ(pictures.size(), 8u);
}

TEST(BoardLayout, TheBoardIsCentredAndTheCameraFramesItForTheScreen) {
    RulesBoard tall(BoardShape{9, 9});
    tall.StartGame(3);
    tall.Frames(1);
    EXPECT_EQ(tall.world.scene().Find("Board")->WorldPosition(), (Vec2{-4, -5}));
    const Camera& camera = *tall.world.scene().Find("Main Camera")->FindComponent<Camera>();
    EXPECT_NEAR(camera.orthographicSize, 4.0f * 1920 / 1080 + 1, 1e-5);
    EXPECT_EQ(camera.gameObject().WorldPosition(), (Vec2{0, -1.5f}));

    // The new world resets Global, so the tall board is already checked by now. Here the size is 4
    // * 1 + 1 = 5.
    RulesBoard square({}, 1, ScreenSize{1000, 1000});
    square.StartGame(3);
    square.Frames(1);
    Camera& squareCamera = *square.world.scene().Find("Main Camera")->FindComponent<Camera>();
    EXPECT_FLOAT_EQ(squareCamera.orthographicSize, 5);
    // The framing is taken once, when the board is first enabled.
    square.world.engine.SetScreen({1080, 1920});
    // Framing again for 1080 x 1920 would give about 8.11 instead of 5.
    square.Frames(2);
    EXPECT_FLOAT_EQ(squareCamera.orthographicSize, 5);
}

TEST(BoardLayout, RecolouringFollowsTheIntensityAndSkipsRemovedTiles) {
    RulesBoard game;
    game.StartGame(2);
    Global.colorMode = 1;
    game.board().boardSetup->ChangeTilesColors();
    // Valid only until ClearTilesOnBoard below empties the cell.
    const Tile& t = game.tile(2, 3);
    EXPECT_EQ(t.sr->color, Global.currentTileColors_Dim[static_cast<std::size_t>(t.ID)]);
    game.board().boardSetup->ClearTilesOnBoard();
    game.board().boardSetup->ChangeTilesColors();  // nothing left to recolour
    EXPECT_FALSE(Global.tileArray(2, 3));
}

}  // namespace
}  // namespace lumora
