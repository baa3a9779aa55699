#include <gtest/gtest.h>

#include "RulesBoard.h"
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
        world = std::make_unique<rules::RulesWorld>([](Scene& s) {
            auto& board = s.CreateObject("Board");
            board.AddComponent<Board>();
        });
        world->Frames(1);
        tile = MakeTile();
        Global.currentTileSprites = {Sprite{"circle"}, Sprite{"star"}};
        Global.currentTileColors_Dim = {kDim, kOther};
        Global.currentTileColors_Medium = {kMedium, kOther};
        Global.currentTileColors_Saturated = {kSaturated, kOther};
    }
    void TearDown() override { Global = GlobalState{}; }

    Tile* MakeTile() {
        ObjectTemplate recipe{"Tile", [](GameObject& o) {
                                  o.AddComponent<SpriteRenderer>();
                                  auto& t = o.AddComponent<Tile>();
                                  auto& label = o.AddChild("Score").AddComponent<TextLabel>();
                                  t.text_scoreIcreasing = RefTo(label);
                              }};
        return world->scene().Instantiate(recipe, *world->scene().Find("Board")).FindComponent<Tile>();
    }

    std::unique_ptr<rules::RulesWorld> world;
    Tile* tile = nullptr;
};

// A tile selected before it has pulsed at all starts its pulse at full
// alpha and fades from there, whatever alpha its colour has.
TEST_F(TileAppearance, ASelectionPulseStartsAtFullAlphaAndFades) {
    Global.isPause = false;
    tile->SetTilePicture(1);
    ASSERT_FLOAT_EQ(tile->sr->color.a, kOther.a);
    tile->isSelectTile = true;
    world->Frames(1);
    EXPECT_FLOAT_EQ(tile->sr->color.a, tile->tileAlphaChanelMax);
    world->Frames(1);
    EXPECT_LT(tile->sr->color.a, tile->tileAlphaChanelMax);
    EXPECT_GT(tile->sr->color.a, tile->tileAlphaChanelMin);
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
    tile->sr->color.a = 0.3f;
    for (int mode : {0, 4, -1}) {
        Global.colorMode = mode;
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

// The program starts on the medium intensity, so a board built before the
// options panel has read the stored choice wears the medium colours.
TEST_F(TileAppearance, BeforeTheStoredIntensityIsReadTilesWearTheMediumColours) {
    tile->SetTilePicture(0);
    EXPECT_EQ(tile->color, kMedium);
}

// The program starts paused: until a game starts, tiles neither animate nor
// answer touches.
TEST_F(TileAppearance, UntilAGameStartsTilesNeitherPulseNorAnswerTouches) {
    world->Frames(1);
    tile->SetTilePicture(0);
    tile->ButtonEnter_TouchTile();
    EXPECT_FALSE(Global.selectedTile1);
    tile->isSelectTile = true;
    world->Frames(10);
    EXPECT_EQ(tile->sr->color, kMedium) << "no pulse while paused";

    Global.isPause = false;
    tile->isSelectTile = false;
    tile->ButtonEnter_TouchTile();
    EXPECT_EQ(Global.selectedTile1.get(), tile);
    world->Frames(10);
    EXPECT_LT(tile->sr->color.a, kMedium.a) << "the selected tile pulses once play runs";
}

// Touches pair tiles by the cells they record, wherever they stand on screen.
TEST_F(TileAppearance, TheCellNotThePlaceOnScreenMakesTwoTilesNeighbours) {
    Global.isPause = false;
    Tile* other = MakeTile();
    world->Frames(1);
    tile->SetPosition({0, 0});
    tile->SetTilePosition(0, 0);

    other->SetPosition({1, 0});
    other->SetTilePosition(1, 1);  // diagonal: the selection moves
    tile->ButtonEnter_TouchTile();
    other->ButtonEnter_TouchTile();
    EXPECT_FALSE(Global.isChangeFirstToSecondTile);
    EXPECT_EQ(Global.selectedTile1.get(), other);

    other->ButtonEnter_TouchTile();  // deselect
    other->SetPosition({5, 5});
    other->SetTilePosition(1, 0);  // beside the first tile's cell: a swap
    tile->ButtonEnter_TouchTile();
    other->ButtonEnter_TouchTile();
    EXPECT_TRUE(Global.isChangeFirstToSecondTile);
    EXPECT_EQ(Global.targetPosTile1, (Vec2{0, 0}));
    EXPECT_EQ(Global.targetPosTile2, (Vec2{5, 5})) << "each tile slides to where the other stands";
}

}  // namespace
}  // namespace lumora
