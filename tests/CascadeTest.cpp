// What the screen makes of the board's cascade: the score shown, the
// crush heard, the out-of-moves panel and its lives, the top bar.
#include <gtest/gtest.h>

#include <algorithm>

#include "GameWorld.h"
#include "ui/screens/Canvas_BestRecords.h"
#include "ui/screens/Canvas_MainMenu_Continue.h"
#include "ui/screens/Canvas_Panel_EndMoves.h"

namespace lumora {
namespace {

using testing::GameWorld;

// A normal-mode board where swapping (3,2) with (4,2) lines up three 3s at
// the bottom of column 3, and nothing else lines up.
const std::vector<std::string> kLineAtTheBottom{
    "23450123", "01234501", "45012345", "23450123", "01224501", "45013345", "23430123", "01234501"};

// Starts mode 3 on the given layout. The default frame of 0.01 s is short enough to see each step
// of a burst's label.
struct PlayedGame : GameWorld {
    explicit PlayedGame(const std::vector<std::string>& layout, double frame = 0.01) {
        dt = frame;
        StartOn(3, layout);
    }
};

TEST(Burst, ALineScoresItsLengthSquaredTimesTheMultiplierAndTheLabelGrows) {
    PlayedGame game(kLineAtTheBottom);
    Global.isSound = true;
    game.Swap(3, 2, 4, 2);
    while (Global.isChangeFirstToSecondTile) game.Frames(1);
    const double start = game.Now();
    // Line of three in normal mode (multiplier 3): each tile scores 9.
    EXPECT_EQ(Global.score, 27);
    EXPECT_EQ(game.canvas().text_scoreTopPanel->text, "00000027");
    // The middle tile of the line, which fills (3,0), (3,1) and (3,2) after the swap.
    Tile& burst = game.tile(3, 1);
    EXPECT_EQ(burst.text_scoreIcreasing->text, "9");
    EXPECT_FALSE(burst.sr->visible);
    EXPECT_FALSE(burst.imageTileButton->touchable);
    EXPECT_EQ(burst.partSysDestroying->startColor, burst.color);
    const auto& played = game.world.platform.audio.played;
    // Clips are matched by the start of their name, so any crush clip counts; three tiles burst
    // together, yet one clip is expected.
    EXPECT_EQ(std::count_if(played.begin(), played.end(), [](const std::string& clip) { return clip.starts_with("crush"); }),
              1) << "one crush for the wave";
    // Only changes of size are kept, so the list shows the steps of growth however many frames
    // each one lasts.
    std::vector<float> sizes{burst.text_scoreIcreasing->fontSize};
    while (!burst.isDestroyed) {
        game.Frames(1);
        if (sizes.back() != burst.text_scoreIcreasing->fontSize) sizes.push_back(burst.text_scoreIcreasing->fontSize);
    }
    EXPECT_EQ(sizes, (std::vector<float>{40, 50, 60, 70}));
    // The tolerance is one frame of 0.01 s and a little for rounding, since the end is noticed
    // only on a whole frame.
    EXPECT_NEAR(game.Now() - start, 0.2, 0.011);
    EXPECT_FALSE(burst.text_scoreIcreasing->gameObject().IsShownSelf());
}


// A 3 x 2 board in the very easy mode: bottom 0 1 2, top ? 3 0 has neither
// a line nor a move whatever figure stands in its top-left cell.
struct StuckBoard : GameWorld {
    // Sized() is static because it runs before the base class is built, and the base needs the
    // board's size from the start.
    StuckBoard() : GameWorld(Sized()) {
        Global.isSound = true;
        StartGame(1);
    }
    static GameConfig Sized() {
        GameConfig config = testing::LoadGameConfig();
        config.sizeX = 3;
        config.sizeY = 2;
        return config;
    }
    // The top-left tile bursts and its refill fades in on a board without moves.
    void RunOutOfMoves() {
        // Rows go top first, so 2 3 0 is the upper row and tile (0,1) below is its 2.
        SetBoard({"230", "012"});
        Tile& t = tile(0, 1);
        // Puts the tile by hand into the state a finished burst leaves, destroyed and hidden with
        // play locked, so that the check finds one hole to refill.
        t.isDestroyed = true;
        t.sr->visible = false;
        Global.gamePlayIsFree = false;
        board().CheckBoardForSpawnTiles();
    }
    int Lives() { return prefs().GetInt(keys::currentLives); }
    // Counts over everything played since the game was built; nothing clears the list between
    // events.
    long LostLifeSounds() {
        const auto& played = world.platform.audio.played;
        return std::count(played.begin(), played.end(), "life_wasted");
    }
};

TEST(OutOfMoves, ARefilledBoardWithoutMovesCostsALifeOneSecondLater) {
    StuckBoard game;
    game.RunOutOfMoves();
    game.Frames(2);
    EXPECT_FALSE(Global.gamePlayIsFree);
    const auto& log = game.world.platform.log.lines();
    // The warning, in Ukrainian, says that the moves have run out and the board must be put
    // together again. It comes within two frames, long before the life is taken.
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0], "Закінчились ходи, потрібно перезібрати дошку");
    // Brings the count to 30 frames, with the life still there and the panel hidden; two more
    // frames take the life and show the panel.
    game.Frames(28);
    EXPECT_EQ(game.Lives(), 3);
    EXPECT_FALSE(game.canvas().GO_panelEndMoves->IsShownSelf());
    game.Frames(2);
    EXPECT_EQ(game.Lives(), 2);
    EXPECT_EQ(game.LostLifeSounds(), 1);
    EXPECT_TRUE(game.canvas().GO_panelEndMoves->IsShownSelf());
    EXPECT_FALSE(game.canvas().GO_board->IsShownSelf());
    EXPECT_TRUE(game.canvas().GO_panelTop->IsShownSelf());
    EXPECT_TRUE(Global.isPause);
}

TEST(OutOfMoves, ThreeEventsTakeEveryLifeAndEndTheGame) {
    StuckBoard game;
    // Fills the label first, so the list starts from the full three lives and not from whatever
    // text stood there.
    game.canvas().SetLives();
    std::vector<std::string> livesShown{game.canvas().text_numberOfLives->text};
    for (int event = 0; event < 3; ++event) {
        Global.score = 120;
        game.RunOutOfMoves();
        ASSERT_TRUE(game.Settle());
        livesShown.push_back(game.canvas().text_numberOfLives->text);
        // Lives go 3, 2, 1, 0, so the third event is the last and swaps the reshuffle texts for
        // the game-over ones.
        const bool over = event == 2;
        EXPECT_EQ(game.canvas().GO_text_minusLife->IsShownSelf(), !over);
        EXPECT_EQ(game.canvas().GO_text_buttonShuffle->IsShownSelf(), !over);
        EXPECT_EQ(game.canvas().GO_text_noMoreLives->IsShownSelf(), over);
        EXPECT_EQ(game.canvas().GO_text_gameOver->IsShownSelf(), over);
        EXPECT_EQ(game.canvas().GO_text_finalScore->IsShownSelf(), over);
        if (!over) {
            EXPECT_FALSE(game.canvas().GO_text_newBest->IsShownSelf());
            // Takes the game out of the panel and its pause, so the next event starts from free
            // play as the first one did.
            game.canvas().canvas_Panel_EndMoves->Button_Reshuffle();
            EXPECT_TRUE(Global.gamePlayIsFree);
            EXPECT_FALSE(Global.isPause);
            EXPECT_EQ(Global.score, 120) << "a reshuffle keeps the score";
        }
    }
    EXPECT_EQ(livesShown, (std::vector<std::string>{"3", "2", "1", "0"}));
    EXPECT_EQ(game.canvas().text_scoreTopPanel->text, "00000000");
    EXPECT_EQ(game.prefs().GetInt(keys::firstStartGameProcess), 0);
    EXPECT_EQ(game.prefs().GetInt("totalScore_mode1"), 120) << "recorded before the reset";
}

// The top bar shows the new game's zero; the panel shows the score reached,
// and that it is the mode's new best when no stored best is higher, even if
// a pause of this game already recorded it.
TEST(OutOfMoves, AGameOverShowsTheScoreReachedAndWhetherItIsTheModesNewBest) {
    struct Case {
        const char* name;
        int storedBest, score;
        bool pausedFirst, newBest;
        int bestAfter;
    };
    for (const Case& c : {Case{"beaten", 0, 120, false, true, 120}, Case{"short of it", 500, 120, false, false, 500},
                          Case{"recorded by a pause", 60, 120, true, true, 120},
                          Case{"nothing scored", 0, 0, false, false, 0}}) {
        SCOPED_TRACE(c.name);
        StuckBoard game;
        game.prefs().SetInt("totalScore_mode1", c.storedBest);
        // With a single life left, one event is enough to end the game.
        game.prefs().SetInt(keys::currentLives, 1);
        Global.score = c.score;
        // Stores this game's score early: the best goes from 60 to 120, so at the game's end the
        // score only equals it and must still count as new. An equal score of zero, as in the last
        // case, must not.
        if (c.pausedFirst) game.canvas().canvas_BestRecords->WriteCountOfRecords(1);
        game.RunOutOfMoves();
        ASSERT_TRUE(game.Settle());
        ASSERT_TRUE(game.canvas().GO_text_gameOver->IsShownSelf());
        EXPECT_EQ(game.canvas().text_scoreTopPanel->text, "00000000");
        EXPECT_TRUE(game.canvas().GO_text_finalScore->IsShownSelf());
        // The panel keeps the score reached although Global.score is already back to zero by now.
        EXPECT_EQ(game.canvas().text_finalScore->text, game.canvas().str_finalScore + ": " + Canvas::FormatScore(c.score));
        EXPECT_EQ(game.canvas().GO_text_newBest->IsShownSelf(), c.newBest);
        EXPECT_EQ(game.prefs().GetInt("totalScore_mode1"), c.bestAfter);
        EXPECT_EQ(Global.score, 0);
    }
}

TEST(OutOfMoves, SeveralStartsInOneFrameTakeOneLifeOnly) {
    StuckBoard game;
    // Each call starts its own delayed run, and all three come due together; the sound plays three
    // times but lives drop only from 3 to 2.
    for (int i = 0; i < 3; ++i) game.canvas().canvas_Panel_EndMoves->EnablePanel_EndMoves();
    game.Frames(31);
    EXPECT_EQ(game.Lives(), 2);
    EXPECT_EQ(game.LostLifeSounds(), 3) << "each run plays the sound";
}

TEST(OutOfMoves, BackToTheMenuWithLivesLeftBuildsTheWaitingBoard) {
    StuckBoard game;
    game.RunOutOfMoves();
    ASSERT_TRUE(game.Settle());
    // Held to watch the tile: the reference turns false once its tile is destroyed, which shows
    // that the board was rebuilt and not just hidden.
    Ref<Tile> old = Global.tileArray(0, 0);
    game.canvas().canvas_Panel_EndMoves->Button_BackToMainMenu();
    EXPECT_FALSE(old);
    EXPECT_TRUE(Global.tileArray(0, 0));
    EXPECT_FALSE(game.canvas().GO_board->IsShownSelf());
    EXPECT_TRUE(game.canvas().GO_panelMainMenu->IsShownSelf());
    EXPECT_TRUE(Global.isPause);
}

TEST(Hud, FormatScorePadsToEightDigits) {
    // Eight digits are a minimum width, not a limit: 123456789 keeps all nine.
    const std::vector<std::pair<int, std::string>> table{
        {0, "00000000"},     {9, "00000009"},       {10, "00000010"},       {12345, "00012345"},
        {9999999, "09999999"}, {10000000, "10000000"}, {123456789, "123456789"}};
    for (const auto& [score, text] : table) EXPECT_EQ(Canvas::FormatScore(score), text);
}

TEST(Hud, LivesWordAndModeLabel) {
    GameWorld game;
    Canvas& c = game.canvas();
    c.str_life = "life";
    c.str_lives = "lives";
    // Only exactly one life takes the singular; zero takes the plural like three.
    for (const auto& [lives, word] : std::vector<std::pair<int, std::string>>{{1, "life"}, {0, "lives"}, {3, "lives"}}) {
        game.prefs().SetInt(keys::currentLives, lives);
        c.SetLives();
        EXPECT_EQ(c.text_numberOfLives->text, std::to_string(lives));
        EXPECT_EQ(c.text_Lives->text, word);
    }
    game.prefs().SetInt(keys::currentGameMode, 4);
    c.SetMode();
    EXPECT_EQ(c.text_gameModeInProcess->text, c.str_hardMode);
    // Modes count from 1 and the colours from 0, so mode 4 uses entry 3.
    EXPECT_EQ(c.text_gameModeInProcess->color, c.colorsModes[3]);
    // No mode has the number 9, so the label keeps the text of the mode set before it.
    game.prefs().SetInt(keys::currentGameMode, 9);
    c.SetMode();
    EXPECT_EQ(c.text_gameModeInProcess->text, c.str_hardMode);
}

TEST(Hud, TheScreenOpensOnTheMainMenuAlone) {
    GameWorld game;
    const Canvas& c = game.canvas();
    EXPECT_TRUE(c.GO_panelMainMenu->IsShownSelf());
    // The list holds addresses of the canvas's members, hence the double dereference; the panel's
    // name tells which one failed.
    for (const auto* panel : {&c.GO_panelNewGame, &c.GO_panelTop, &c.GO_panelBottom, &c.GO_panelEndMoves,
                              &c.GO_panelBestRecords, &c.GO_panelOptions, &c.GO_panelAbout, &c.GO_panelExit}) {
        EXPECT_FALSE((*panel)->IsShownSelf()) << (*panel)->name();
    }
    EXPECT_EQ(c.text_scoreTopPanel->text, "00000000");
}

}  // namespace
}  // namespace lumora
