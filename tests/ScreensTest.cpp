// The main menu, continuing, the new-game panel, pausing, the back key, the
// exit question and the best records, played through the screen's controls.
#include <gtest/gtest.h>

#include "Player.h"
#include "ui/screens/Canvas_BestRecords.h"

namespace lumora {
namespace {

using testing::GameScreen;
using testing::Names;
using testing::Program;
using testing::TempDir;

const std::string kContinue = "Canvas_MainMenu_Continue.Button_MainMenu_Continue";

// Every tile of the standing board, to tell one board from another.
std::vector<Ref<Tile>> Tiles() {
    // The order is row by row with x running fastest, so two lists taken from the same board can
    // be compared element by element.
    std::vector<Ref<Tile>> tiles;
    for (int y = 0; y < Global.tileArray.sizeY(); ++y) {
        for (int x = 0; x < Global.tileArray.sizeX(); ++x) tiles.push_back(Global.tileArray(x, y));
    }
    return tiles;
}
// An empty list also counts as gone, so this holds whether the tiles were destroyed or no board
// was ever there.
bool AllGone(const std::vector<Ref<Tile>>& tiles) {
    return std::all_of(tiles.begin(), tiles.end(), [](const Ref<Tile>& t) { return t.IsGone(); });
}
bool AllStanding(const std::vector<Ref<Tile>>& tiles) {
    // An empty list fails here, unlike in AllGone, so a missing board can't pass for a standing
    // one.
    return !tiles.empty() && std::none_of(tiles.begin(), tiles.end(), [](const Ref<Tile>& t) { return t.IsGone(); });
}

// The dimmed look and the deaf label are checked together, since either could change without the
// other and leave a button that looks dead but works.
void ExpectContinueDimmed(GameScreen& game) {
    const TextLabel& label = *game.canvas().text_button_continue;
    EXPECT_FLOAT_EQ(label.color.a, game.canvas().alphaChanelMin);
    EXPECT_FALSE(label.touchable);
}
void ExpectContinueWorking(GameScreen& game) {
    const TextLabel& label = *game.canvas().text_button_continue;
    EXPECT_FLOAT_EQ(label.color.a, 1.0f);
    EXPECT_TRUE(label.touchable);
}

TEST(MainMenu, OnAFirstStartContinueIsDimmedDeadAndTheModeLineNamesNormal) {
    GameScreen game;
    ExpectContinueDimmed(game);
    EXPECT_EQ(game.canvas().text_currentMode->text, game.data.languages[0].str_normalMode);
    // Modes are numbered from 1 in the store and the colours from 0, so normal, mode 3, has index
    // 2.
    EXPECT_EQ(game.canvas().text_currentMode->color, game.canvas().colorsModes[2]);

    // The press is made although the label takes no touch. No click is counted, which shows that
    // it never reached the button, rather than being answered and then refused.
    game.Continue();
    EXPECT_EQ(game.Shown(), Names{"PanelMainMenu"});
    EXPECT_EQ(game.Clicks(), 0);
    EXPECT_FALSE(Global.gameInProcess);
    EXPECT_TRUE(Global.isPause);
}

// A fresh screen is made for each row, so the click counts are absolute: one for opening the panel
// and one more for going back.
TEST(MainMenu, EachButtonOpensItsPanelWithAClickAndItsBackButtonReturns) {
    struct Row {
        std::string open, panel, back;
    };
    for (const Row& row : {Row{"Canvas_MainMenu.Button_NewGame", "PanelNewGame", "Canvas_Panel_NewGame.Button_Back"},
                           Row{"Canvas_MainMenu.Button_BestRecords", "PanelBestRecords", "Canvas_BestRecords.Button_Back"},
                           Row{"Canvas_MainMenu.Button_Options", "PanelOptions", "Canvas_Options.Button_Back"},
                           Row{"Canvas_MainMenu.Button_About", "PanelAbout", "Canvas_About.Button_Back"}}) {
        SCOPED_TRACE(row.open);
        GameScreen game;
        game.Press(row.open);
        EXPECT_EQ(game.Shown(), Names{row.panel});
        EXPECT_EQ(game.Clicks(), 1);
        game.Press(row.back);
        EXPECT_EQ(game.Shown(), Names{"PanelMainMenu"});
        EXPECT_EQ(game.Clicks(), 2);
    }
}

// The back key on the main menu asks first by opening PanelExit. This button must quit without
// showing that panel.
TEST(MainMenu, ExitQuitsAtOnceWithoutTheQuestion) {
    GameScreen game;
    game.Press("Canvas_MainMenu.Button_Exit");
    EXPECT_TRUE(game.platform.application.QuitRequested());
    EXPECT_TRUE(game.engine.HasQuit());
    EXPECT_FALSE(game.canvas().GO_panelExit->IsShownSelf());
}

// Continuing, one case of each situation the player can leave a game in.

TEST(Continue, APausedGameComesBackOnTheSameBoardWithTheStoredScore) {
    GameScreen game;
    game.PlayNewGame(3);
    game.Scored(240);
    // The references tell whether the tiles are the same objects, and the figure IDs tell whether
    // those objects kept their contents. A board rebuilt with equal figures would fail the first
    // check.
    const std::vector<Ref<Tile>> board = Tiles();
    std::vector<int> figures;
    for (const Ref<Tile>& t : board) figures.push_back(t->ID);
    game.Pause();
    ExpectContinueWorking(game);
    // The running score and the stored one part only if something forgot
    // to store: continuing trusts the store.
    Global.score = 999;

    game.Continue();
    EXPECT_EQ(game.Shown(), game.PlayView());
    EXPECT_EQ(Tiles(), board);
    ASSERT_TRUE(AllStanding(board));
    for (std::size_t i = 0; i < board.size(); ++i) EXPECT_EQ(board[i]->ID, figures[i]);
    EXPECT_EQ(Global.score, 240);
    // The panel pads the score with zeros to eight digits, so the stored 240 becomes 00000240 and
    // the 999 in memory leaves no trace.
    EXPECT_EQ(game.canvas().text_scoreTopPanel->text, "00000240");
    EXPECT_FALSE(Global.isPause);
    EXPECT_TRUE(Global.gamePlayIsFree);
}

// Leaving the panel with lives left replaces the stuck board while the menu is already shown.
// Continue must then show that waiting board and not build another one.
TEST(Continue, AfterGoingBackFromTheOutOfMovesPanelShowsTheBoardBuiltThen) {
    GameScreen game;
    game.PlayNewGame(2);
    game.Scored(60);
    const std::vector<Ref<Tile>> stuck = Tiles();
    game.RunOutOfMoves();
    game.Press("Canvas_Panel_EndMoves.Button_BackToMainMenu");
    EXPECT_EQ(game.Shown(), Names{"PanelMainMenu"});
    EXPECT_TRUE(AllGone(stuck));
    const std::vector<Ref<Tile>> waiting = Tiles();
    ASSERT_TRUE(AllStanding(waiting));
    ExpectContinueWorking(game);

    game.Continue();
    EXPECT_EQ(game.Shown(), game.PlayView());
    EXPECT_EQ(Tiles(), waiting);
    EXPECT_EQ(game.canvas().text_scoreTopPanel->text, "00000060");
    // A new game has three lives and running out of moves took one. The score of 60 is kept.
    EXPECT_EQ(game.canvas().text_numberOfLives->text, "2");
}

TEST(Continue, AfterARestartANewBoardCarriesTheStoredScoreLivesAndMode) {
    // Both programs use one store in this directory, which is all that carries the game from the
    // first to the second.
    TempDir dir;
    const auto file = dir.path / "prefs.store";
    {
        // The inner scope destroys the first program before the second one is made. They share
        // Global, so they must not be alive together.
        Program first(file);
        first.Press("PreloadScene_FirstStart_PrivacyPolicy.Button_AcceptPrivacyPolicy");
        ASSERT_TRUE(first.ReachGameScreen());
        first.PlayNewGame(4);
        first.RunOutOfMoves();
        // Reshuffling leaves the game with two of its three lives, so the second program can show
        // that it restores the stored count and not the starting one.
        first.Press("Canvas_Panel_EndMoves.Button_Reshuffle");
        first.Scored(350);
        first.Pause();
        // The program is then closed from outside: no quit, no app pause.
    }
    Program second(file);
    // The privacy policy isn't accepted again here: the answer given in the first program is in
    // the store.
    ASSERT_TRUE(second.ReachGameScreen());
    EXPECT_EQ(second.prefs().GetInt(keys::TotalScore(4)), 350) << "the pause recorded the best score at once";
    const TextLabel& label = *second.canvas().text_button_continue;
    EXPECT_FLOAT_EQ(label.color.a, 1.0f);
    EXPECT_TRUE(label.touchable);
    EXPECT_EQ(second.canvas().text_currentMode->text, second.data.languages[0].str_hardMode);
    // Continue is already lit although no game is in process, so the button goes by the stored
    // game. Pressing it has to build a board, since none survived the restart.
    EXPECT_FALSE(Global.gameInProcess);

    second.Continue();
    EXPECT_EQ(second.Shown(), second.PlayView());
    EXPECT_TRUE(AllStanding(Tiles()));
    EXPECT_EQ(static_cast<int>(Tiles().size()), Global.sizeX * Global.sizeY);
    EXPECT_EQ(second.canvas().text_scoreTopPanel->text, "00000350");
    EXPECT_EQ(second.canvas().text_numberOfLives->text, "2");
    EXPECT_EQ(second.canvas().text_gameModeInProcess->text, second.data.languages[0].str_hardMode);
    // Mode 4 plays with 7 figures and a multiplier of 5. Both must be worked out again from the
    // stored mode.
    EXPECT_EQ(Global.numberOfFigures, 7);
    EXPECT_EQ(Global.modeScoreMultiple, 5);
    EXPECT_TRUE(Global.gameInProcess);
    EXPECT_FALSE(Global.isPause);
}

TEST(Continue, AfterAGameOverStaysDeadUntilANewGameStarts) {
    GameScreen game;
    game.PlayNewGame(3);
    // With a single life left in the store, the next lack of moves ends the game instead of
    // offering a reshuffle.
    game.prefs().SetInt(keys::currentLives, 1);
    game.Scored(90);
    game.RunOutOfMoves();
    ExpectContinueDimmed(game);
    game.Press("Canvas_Panel_EndMoves.Button_BackToMainMenu");
    EXPECT_EQ(game.Shown(), Names{"PanelMainMenu"});
    // With lives left, going back to the menu builds a waiting board. After a game over it must
    // not, or there would be a board with no game to continue.
    EXPECT_TRUE(AllGone(Tiles()));

    const long clicks = game.Clicks();
    game.Continue();
    EXPECT_EQ(game.Shown(), Names{"PanelMainMenu"});
    // The count is compared with the one taken just before, because starting the game and leaving
    // the panel have already clicked.
    EXPECT_EQ(game.Clicks(), clicks);

    game.PlayNewGame(3);
    game.Pause();
    ExpectContinueWorking(game);
}

TEST(Continue, PlaysOnInTheStoredModeAfterAnotherModeWasPicked) {
    GameScreen game;
    game.PlayNewGame(4);
    game.Pause();
    game.Press("Canvas_MainMenu.Button_NewGame");
    game.Press(BindingName("Canvas_Panel_NewGame.Button_Check_Mode", 1));
    // Picking a mode changes Global at once, here to the 4 figures of mode 1, and going back
    // doesn't undo it. Continue therefore has to set the figures and the multiplier from the
    // stored mode 4 again, or the paused board would go on under the wrong rules.
    EXPECT_EQ(Global.numberOfFigures, 4);
    game.Press("Canvas_Panel_NewGame.Button_Back");

    game.Continue();
    EXPECT_EQ(Global.numberOfFigures, 7);
    EXPECT_EQ(Global.modeScoreMultiple, 5);
    EXPECT_EQ(game.prefs().GetInt(keys::currentGameMode), 4);
    EXPECT_EQ(game.canvas().text_gameModeInProcess->text, game.data.languages[0].str_hardMode);
}

// The new-game panel.

TEST(NewGame, EachModeLightsItsLabelAndShowsItsFiguresAndMultiplier) {
    struct Row {
        int mode, figures, multiplier;
    };
    GameScreen game;
    game.Press("Canvas_MainMenu.Button_NewGame");
    Canvas& c = game.canvas();
    // Indexed by mode minus one, the same way as colorsModes.
    const Ref<TextLabel>* checks[] = {&c.text_check_veryEasyMode, &c.text_check_easyMode, &c.text_check_normalMode,
                                      &c.text_check_hardMode, &c.text_check_veryHardMode};
    // The order is mixed on purpose of the check: mode 3 is chosen at the start, so it comes last,
    // when picking it is a real change.
    for (const Row& row : {Row{4, 7, 5}, Row{1, 4, 1}, Row{5, 8, 10}, Row{2, 5, 2}, Row{3, 6, 3}}) {
        SCOPED_TRACE(row.mode);
        game.Press(BindingName("Canvas_Panel_NewGame.Button_Check_Mode", row.mode));
        for (int mode = 1; mode <= 5; ++mode) {
            const TextLabel& label = **checks[mode - 1];
            EXPECT_FLOAT_EQ(label.color.a, mode == row.mode ? 1.0f : c.alphaChanelMin);
            // The designed alpha is put in place of the label's own, so this compares red, green
            // and blue alone. Alpha is what marks the choice and was checked above.
            const Rgba designed = c.colorsModes[static_cast<std::size_t>(mode - 1)];
            EXPECT_EQ((Rgba{label.color.r, label.color.g, label.color.b, designed.a}), designed);
        }
        EXPECT_EQ(c.text_descriptionOfMode_figures->text, "Figures: " + std::to_string(row.figures));
        EXPECT_EQ(c.text_descriptionOfMode_pointMultiplier->text, "Point multiplier: " + std::to_string(row.multiplier));
        EXPECT_EQ(Global.gameMode, static_cast<GameMode>(row.mode - 1));
    }
    // One click opened the panel and five picked the modes.
    EXPECT_EQ(game.Clicks(), 6);
}

TEST(NewGame, OnOpeningTheScreenThePanelLightsTheModeOfTheLastGame) {
    // The store is given mode 4 up front, so the highlight has to come from the stored value and
    // not from the default, mode 3.
    GameScreen game([](PrefStore& prefs) { prefs.SetInt(keys::currentGameMode, 4); });
    game.Press("Canvas_MainMenu.Button_NewGame");
    const Canvas& c = game.canvas();
    EXPECT_FLOAT_EQ(c.text_check_hardMode->color.a, 1.0f);
    for (const auto* label : {&c.text_check_veryEasyMode, &c.text_check_easyMode, &c.text_check_normalMode,
                              &c.text_check_veryHardMode}) {
        EXPECT_FLOAT_EQ((*label)->color.a, c.alphaChanelMin);
    }
    EXPECT_EQ(c.text_descriptionOfMode_figures->text, "Figures: 7");
    EXPECT_EQ(c.text_descriptionOfMode_pointMultiplier->text, "Point multiplier: 5");
    EXPECT_EQ(c.text_currentMode->text, game.data.languages[0].str_hardMode);
    EXPECT_EQ(c.text_currentMode->color, c.colorsModes[3]);
}

TEST(NewGame, PickingTheChosenModeAgainOnlyClicks) {
    GameScreen game;
    game.Press("Canvas_MainMenu.Button_NewGame");
    const Canvas& c = game.canvas();
    const std::string figures = c.text_descriptionOfMode_figures->text;
    // Taken before the press, so the exact comparison below would notice a label that was dimmed
    // or relit by a second pick.
    const float normalAlpha = c.text_check_normalMode->color.a;
    game.Press(BindingName("Canvas_Panel_NewGame.Button_Check_Mode", 3));
    // Opening the panel and pressing the mode make two clicks, so the press is answered even
    // though nothing else changes.
    EXPECT_EQ(game.Clicks(), 2);
    EXPECT_EQ(c.text_descriptionOfMode_figures->text, figures);
    EXPECT_EQ(c.text_check_normalMode->color.a, normalAlpha);
    EXPECT_FLOAT_EQ(normalAlpha, 1.0f);
}

TEST(NewGame, BackKeepsThePickForNextTimeAndStoresNothing) {
    GameScreen game;
    game.Press("Canvas_MainMenu.Button_NewGame");
    game.Press(BindingName("Canvas_Panel_NewGame.Button_Check_Mode", 5));
    game.Press("Canvas_Panel_NewGame.Button_Back");
    // The pick lives in memory until Play is pressed. The store and the menu's mode line both stay
    // at mode 3, while the reopened panel shows mode 5.
    EXPECT_EQ(game.prefs().GetInt(keys::currentGameMode), 3);
    EXPECT_EQ(game.canvas().text_currentMode->text, game.data.languages[0].str_normalMode);
    game.Press("Canvas_MainMenu.Button_NewGame");
    EXPECT_FLOAT_EQ(game.canvas().text_check_veryHardMode->color.a, 1.0f);
    EXPECT_FLOAT_EQ(game.canvas().text_check_normalMode->color.a, game.canvas().alphaChanelMin);
    EXPECT_EQ(game.canvas().text_descriptionOfMode_figures->text, "Figures: 8");
}

TEST(NewGame, TheFirstGameStartsWithNoScoreThreeLivesAndTheModeStored) {
    GameScreen game;
    game.PlayNewGame(5);
    const Canvas& c = game.canvas();
    EXPECT_EQ(game.Shown(), game.PlayView());
    EXPECT_EQ(static_cast<int>(Tiles().size()), Global.sizeX * Global.sizeY);
    EXPECT_TRUE(AllStanding(Tiles()));
    // Play is what writes the mode to the store, unlike the pick alone.
    EXPECT_EQ(game.prefs().GetInt(keys::currentGameMode), 5);
    EXPECT_EQ(game.prefs().GetInt(keys::currentScore), 0);
    EXPECT_EQ(game.Lives(), 3);
    EXPECT_EQ(game.prefs().GetInt(keys::firstStartGameProcess), 1);
    EXPECT_EQ(c.text_scoreTopPanel->text, "00000000");
    EXPECT_EQ(c.text_numberOfLives->text, "3");
    EXPECT_EQ(c.text_gameModeInProcess->text, game.data.languages[0].str_veryHardMode);
    EXPECT_EQ(c.text_gameModeInProcess->color, c.colorsModes[4]);
    EXPECT_EQ(c.text_currentMode->text, game.data.languages[0].str_veryHardMode);
    EXPECT_EQ(Global.numberOfFigures, 8);
    EXPECT_FALSE(Global.isPause);
    EXPECT_TRUE(Global.gamePlayIsFree);
    EXPECT_TRUE(Global.gameInProcess);
}

TEST(NewGame, PlayingDuringAPausedGameDiscardsItButKeepsItsBestScore) {
    GameScreen game;
    game.PlayNewGame(2);
    // Lowered from three so that the three lives checked after the second start must come from a
    // reset.
    game.prefs().SetInt(keys::currentLives, 2);
    game.Scored(480);
    const std::vector<Ref<Tile>> old = Tiles();
    game.Pause();

    game.PlayNewGame(4);
    EXPECT_TRUE(AllGone(old));
    EXPECT_TRUE(AllStanding(Tiles()));
    EXPECT_EQ(Global.score, 0);
    EXPECT_EQ(game.prefs().GetInt(keys::currentScore), 0);
    EXPECT_EQ(game.canvas().text_scoreTopPanel->text, "00000000");
    EXPECT_EQ(game.Lives(), 3);
    EXPECT_EQ(game.canvas().text_numberOfLives->text, "3");
    // The old game's best score belongs to mode 2, the mode it was played in, even though mode 4
    // is started next.
    EXPECT_EQ(game.prefs().GetInt(keys::TotalScore(2)), 480);
    EXPECT_EQ(Global.numberOfFigures, 7);
}

// Pausing, the back key and the exit question.

TEST(BackKey, OnePressCarriesOutTheRowOfTheViewShown) {
    // reach brings a fresh screen to the view, after is what one press of the key must lead to,
    // and clicks counts the sounds of that press alone.
    struct Row {
        const char* view;
        std::function<void(GameScreen&)> reach;
        Names after;
        long clicks;
    };
    // The name is captured by value because the returned function is kept in the table and called
    // long after this call has ended.
    auto press = [](std::string binding) { return [binding](GameScreen& g) { g.Press(binding); }; };
    const std::vector<Row> rows{
        {"main menu", [](GameScreen&) {}, {"PanelExit"}, 0},
        {"exit question", [](GameScreen& g) { g.Back(); }, {"PanelMainMenu"}, 0},
        {"about", press("Canvas_MainMenu.Button_About"), {"PanelMainMenu"}, 1},
        {"best records", press("Canvas_MainMenu.Button_BestRecords"), {"PanelMainMenu"}, 1},
        {"new game", press("Canvas_MainMenu.Button_NewGame"), {"PanelMainMenu"}, 1},
        {"options", press("Canvas_MainMenu.Button_Options"), {"PanelMainMenu"}, 1},
        {"idle play", [](GameScreen& g) { g.PlayNewGame(3); }, {"PanelMainMenu"}, 1},
        {"out of moves, lives left", [](GameScreen& g) { g.PlayNewGame(3); g.RunOutOfMoves(); },
         GameScreen::PlayView(), 1},
        {"out of moves, game over",
         [](GameScreen& g) {
             g.PlayNewGame(3);
             // Must come before RunOutOfMoves, which then takes the last life and leads to the
             // game-over form of the panel.
             g.prefs().SetInt(keys::currentLives, 1);
             g.RunOutOfMoves();
         },
         {"PanelMainMenu"}, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.view);
        GameScreen game;
        row.reach(game);
        // Clicks and tiles are recorded after the view is reached, so what reach did along the way
        // doesn't count.
        const long clicks = game.Clicks();
        const std::vector<Ref<Tile>> before = Tiles();
        game.Back();
        EXPECT_EQ(game.Shown(), row.after);
        EXPECT_EQ(game.Clicks() - clicks, row.clicks);
        // Here the key acts as a reshuffle: the stuck board is replaced, play goes on, and the
        // life lost before the panel opened isn't taken a second time.
        if (std::string(row.view) == "out of moves, lives left") {
            EXPECT_TRUE(AllGone(before));
            EXPECT_TRUE(AllStanding(Tiles()));
            EXPECT_FALSE(Global.isPause);
            EXPECT_EQ(game.Lives(), 2);
        }
        if (std::string(row.view) == "out of moves, game over") {
            EXPECT_TRUE(AllGone(Tiles()));
        }
        // The key counts once: the frames after the press change nothing.
        const Names settled = game.Shown();
        // A press that was still seen on a later frame would walk on from view to view, for
        // instance from the main menu to the exit question and back.
        game.Frames(2);
        EXPECT_EQ(game.Shown(), settled);
    }
}

TEST(BackKey, DuringIdlePlayPausesExactlyLikeThePauseButton) {
    for (const bool byKey : {false, true}) {
        SCOPED_TRACE(byKey ? "back key" : "pause button");
        GameScreen game;
        game.PlayNewGame(3);
        game.Scored(150);
        const std::vector<Ref<Tile>> board = Tiles();
        if (byKey) {
            game.Back();
        } else {
            game.Pause();
        }
        EXPECT_EQ(game.Shown(), Names{"PanelMainMenu"});
        // One of the four clicks belongs to the pause itself. The other three were made in
        // starting the game, and the total must be the same for the key and the button.
        EXPECT_EQ(game.Clicks(), 4);
        EXPECT_TRUE(Global.isPause);
        EXPECT_TRUE(Global.gameInProcess);
        EXPECT_TRUE(AllStanding(board));
        EXPECT_EQ(game.prefs().GetInt(keys::TotalScore(3)), 150);
    }
}

TEST(BackKey, NeitherItNorThePauseButtonActsWhileTilesMove) {
    GameScreen game;
    game.PlayNewGame(3);
    game.Scored(70);
    game.Touch(0, 0);
    // The second touch is on the neighbour of the first, which starts the exchange of the two
    // tiles and takes away gamePlayIsFree.
    game.Touch(1, 0);
    ASSERT_FALSE(Global.gamePlayIsFree);
    ASSERT_TRUE(Global.isChangeFirstToSecondTile);
    const long clicks = game.Clicks();
    game.Back();
    game.Pause();
    EXPECT_EQ(game.Shown(), game.PlayView());
    EXPECT_EQ(game.Clicks(), clicks);
    EXPECT_FALSE(Global.isPause);
    // A pause would have recorded the 70 points as the best score, so the zero shows that neither
    // press got that far.
    EXPECT_EQ(game.prefs().GetInt(keys::TotalScore(3)), 0);
}

TEST(BackKey, DoesNothingInTheSecondBeforeTheOutOfMovesPanelOpens) {
    GameScreen game;
    game.PlayNewGame(3);
    Global.gamePlayIsFree = false;  // as the cascade that found no move leaves it
    // Called directly instead of playing the board out, so the test can stop within the delay
    // before the panel appears.
    game.canvas().canvas_Panel_EndMoves->EnablePanel_EndMoves();
    game.Frames(10);
    const long clicks = game.Clicks();
    game.Back();
    EXPECT_EQ(game.Shown(), game.PlayView());
    EXPECT_EQ(game.Clicks(), clicks);
    // These further frames let the delay run out. The panel must still open and take its one life,
    // so the ignored key has not cancelled it.
    game.Frames(20);
    EXPECT_EQ(game.Shown(), (Names{"PanelTop", "PanelEndMoves"}));
    EXPECT_EQ(game.Lives(), 2);
}

TEST(ExitQuestion, NoGoesBackYesQuitsAndNeitherClicks) {
    GameScreen game;
    game.Back();
    game.Press("Canvas_Panel_Exit.Button_No");
    EXPECT_EQ(game.Shown(), Names{"PanelMainMenu"});
    game.Back();
    game.Press("Canvas_Panel_Exit.Button_Yes");
    EXPECT_TRUE(game.platform.application.QuitRequested());
    // Two presses of the back key and both answers are covered by this one count.
    EXPECT_EQ(game.Clicks(), 0);
}

// Best records.

TEST(BestRecords, APauseRecordsOnlyAHigherScoreAndThePanelListsAllModes) {
    // The stored record of 1200 lies below the first score and the third value, 1400, lies below
    // the second record. The first pause must raise the record and the second must leave it at
    // 1500.
    GameScreen game([](PrefStore& prefs) { prefs.SetInt(keys::TotalScore(4), 1200); });
    game.PlayNewGame(4);
    game.Scored(1500);
    game.Pause();
    EXPECT_EQ(game.prefs().GetInt(keys::TotalScore(4)), 1500);
    game.Continue();
    // Scored sets the score instead of adding to it. Otherwise the total would be 2900 and a new
    // record.
    game.Scored(1400);
    game.Pause();
    EXPECT_EQ(game.prefs().GetInt(keys::TotalScore(4)), 1500);

    game.Press("Canvas_MainMenu.Button_BestRecords");
    const Canvas& c = game.canvas();
    EXPECT_EQ(c.text_numberOfScore_hardMode->text, "00001500");
    for (const auto* label : {&c.text_numberOfScore_veryEasyMode, &c.text_numberOfScore_easyMode,
                              &c.text_numberOfScore_normalMode, &c.text_numberOfScore_veryHardMode}) {
        EXPECT_EQ((*label)->text, "00000000");
    }
}

TEST(BestRecords, AGameOverRecordsTheScoreReachedBeforeItIsReset) {
    GameScreen game;
    game.PlayNewGame(5);
    game.prefs().SetInt(keys::currentLives, 1);
    game.Scored(800);
    game.RunOutOfMoves();
    // The score is reset when the game ends, so the record has to be taken first. In the wrong
    // order a zero would be compared and the 800 lost.
    EXPECT_EQ(game.prefs().GetInt(keys::TotalScore(5)), 800);
    EXPECT_EQ(Global.score, 0);
    EXPECT_EQ(game.canvas().text_scoreTopPanel->text, "00000000");

    // Back on the menu with the score at 0, leaving the app changes no record.
    game.Press("Canvas_Panel_EndMoves.Button_BackToMainMenu");
    // Both events normally record the running score. With the score at 0 they must not overwrite
    // the higher record.
    game.engine.AppPause(true);
    game.engine.Quit();
    EXPECT_EQ(game.prefs().GetInt(keys::TotalScore(5)), 800);
}

TEST(BestRecords, TheAppLeavingComingBackOrQuittingRecordsDuringPlay) {
    struct Row {
        const char* moment;
        std::function<void(Engine&)> happen;
    };
    // Coming back to the foreground is a case of its own, and it records as well.
    for (const Row& row : {Row{"background", [](Engine& e) { e.AppPause(true); }},
                           Row{"back again", [](Engine& e) { e.AppPause(false); }},
                           Row{"quit", [](Engine& e) { e.Quit(); }}}) {
        SCOPED_TRACE(row.moment);
        GameScreen game;
        game.PlayNewGame(2);
        game.Scored(330);
        row.happen(game.engine);
        // The app going to the background isn't a pause of the game: the score is recorded while
        // play stays as it was.
        EXPECT_FALSE(Global.isPause);
        EXPECT_EQ(game.prefs().GetInt(keys::TotalScore(2)), 330);
    }
}

TEST(BestRecords, FollowTheStoredModeNotAModePickedSince) {
    GameScreen game;
    game.PlayNewGame(2);
    game.Scored(210);
    game.Pause();
    game.Press("Canvas_MainMenu.Button_NewGame");
    game.Press(BindingName("Canvas_Panel_NewGame.Button_Check_Mode", 5));
    game.Press("Canvas_Panel_NewGame.Button_Back");
    // Raised above the 210 recorded at the pause, so the app pause has a higher score to write. It
    // must go to mode 2, which is stored, and not to mode 5, which was picked in the panel and is
    // still held in memory.
    Global.score = 260;
    game.engine.AppPause(true);
    EXPECT_EQ(game.prefs().GetInt(keys::TotalScore(2)), 260);
    EXPECT_EQ(game.prefs().GetInt(keys::TotalScore(5)), 0);
}

}  // namespace
}  // namespace lumora
