/*
 * Checks how a tile takes its picture and colour from the lists in the shared Global state. Before
 * each test the fixture resets Global, runs one frame with the board alone, then instantiates a
 * tile under the board and fills the lists. Tests set Global.colorMode, call the tile's setters
 * and compare the tile's own fields with those of its SpriteRenderer. Global outlives a test, so
 * it is reset on both sides of each one.
 */
#include <gtest/gtest.h>

#include "TestWorld.h"
#include "game/board/Board.h"
#include "game/state/Global.h"
#include "game/tile/Tile.h"

namespace lumora {
namespace {

const Rgba kDim{0.1f, 0.1f, 0.1f, 1};
const Rgba kMedium{0.5f, 0.5f, 0.5f, 1};
const Rgba kSaturated{0.9f, 0.2f, 0.2f, 1};
const Rgba kOther{0, 0.7f, 0, 0.8f};

// A board object and one tile made from a template, as the board setup makes them.
class TileAppearance : public ::testing::Test {
protected:
    void SetUp() override {
        Global = GlobalState{};
        world = std::make_unique<testing::TestWorld>([](Scene& s) {
            auto& board = s.CreateObject("Board");
            board.AddComponent<Board>();
        });
        // This frame runs before the tile exists, so the creation test can still see the tile's
        // alpha at 0 and watch the next frame raise it.
        world->Frames(1);
        ObjectTemplate recipe{"Tile", [](GameObject& o) {
                                  o.AddComponent<SpriteRenderer>();
                                  auto& t = o.AddComponent<Tile>();
                                  auto& label = o.AddChild("Score").AddComponent<TextLabel>();
                                  t.text_scoreIcreasing = RefTo(label);
                              }};
        tile = world->scene().Instantiate(recipe, *world->scene().Find("Board")).FindComponent<Tile>();
        Global.currentTileSprites = {Sprite{"circle"}, Sprite{"star"}};
        // Entry 0 differs in each list and shows which one was read; entry 1 is kOther in all
        // three.
        Global.currentTileColors_Dim = {kDim, kOther};
        Global.currentTileColors_Medium = {kMedium, kOther};
        Global.currentTileColors_Saturated = {kSaturated, kOther};
    }
    void TearDown() override { Global = GlobalState{}; }

    std::unique_ptr<testing::TestWorld> world;
    Tile* tile = nullptr;
};

TEST_F(TileAppearance, CreationFindsRendererAndBoardAndFirstEnableSetsTheAlpha) {
    EXPECT_TRUE(tile->sr);
    ASSERT_TRUE(tile->board);
    EXPECT_EQ(tile->board->gameObject().name(), "Board");
    EXPECT_EQ(tile->tileAlphaChanel, 0.0f);
    world->Frames(1);
    EXPECT_EQ(tile->tileAlphaChanel, tile->tileAlphaChanelMax);
}

TEST_F(TileAppearance, PictureAndColourFollowTheIntensity) {
    for (const auto& [mode, expected] : std::vector<std::pair<int, Rgba>>{{1, kDim}, {2, kMedium}, {3, kSaturated}}) {
        Global.colorMode = mode;
        tile->SetTilePicture(0);
        EXPECT_EQ(tile->sprite, Sprite{"circle"});
        EXPECT_EQ(tile->sr->sprite, Sprite{"circle"});
        EXPECT_EQ(tile->color, expected) << "colour mode " << mode;
        EXPECT_EQ(tile->sr->color, expected);
    }
}

TEST_F(TileAppearance, AnIntensityOutsideOneToThreeKeepsTheColour) {
    Global.colorMode = 3;
    tile->SetTilePicture(0);
    // Differs from the alpha of 1 in kSaturated, so the check below fails unless the setter writes
    // the renderer again.
    tile->sr->color.a = 0.3f;
    for (int mode : {0, 4, -1}) {
        Global.colorMode = mode;
        // Index 1 would give kOther from any list, so a lookup made despite the bad mode would
        // show.
        tile->SetTileColor(1);
        EXPECT_EQ(tile->color, kSaturated);
        EXPECT_EQ(tile->sr->color, kSaturated) << "the colour is still pushed to the renderer";
    }
}

TEST_F(TileAppearance, APictureResetsBurstMarkScoreLabelAndPulseAlpha) {
    tile->SetTilePicture(0);
    tile->isReadyToDestroy = true;
    tile->text_scoreIcreasing->gameObject().SetShown(true);
    tile->sr->color.a = 0.45f;  // mid-pulse
    tile->SetTilePicture(1);
    EXPECT_FALSE(tile->isReadyToDestroy);
    EXPECT_FALSE(tile->text_scoreIcreasing->gameObject().IsShownSelf());
    EXPECT_EQ(tile->sr->color, kOther);
    EXPECT_EQ(tile->sr->sprite, Sprite{"star"});
}

TEST_F(TileAppearance, SetTilePositionChangesOnlyTheCell) {
    // Position and cell use different numbers, so a setter that also moved the object would be
    // noticed.
    tile->SetPosition({2, 5});
    tile->SetTilePosition(3, 4);
    EXPECT_EQ(tile->x, 3);
    EXPECT_EQ(tile->y, 4);
    EXPECT_EQ(tile->position(), (Vec2{2, 5}));
}

}  // namespace
}  // namespace lumora
