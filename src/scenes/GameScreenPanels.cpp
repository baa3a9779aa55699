/*
 * Builds the panels of the game screen under the canvas object and stores in the Canvas references
 * to the parts that change later. BuildGameScreenPanels calls one builder per panel; the two bars
 * and the out-of-moves panel are built here. Positions are centres in the parent's own space, with
 * y growing downwards. Buttons carry a binding name and a handler that calls a controller on the
 * canvas object.
 */
#include "scenes/GameScreenPanels.h"

#include "game/state/Global.h"
#include "scenes/SceneKit.h"
#include "ui/screens/Canvas.h"
#include "ui/screens/Canvas_GameProcess_Pause.h"
#include "ui/screens/Canvas_Panel_EndMoves.h"

namespace lumora {

using namespace kit;

// `root` must already hold the controllers, and `c` its mode colours. Only the About panel needs
// `data`; the others work from the root and the Canvas alone.
void BuildGameScreenPanels(GameObject& root, Canvas& c, const GameData& data) {
    panels::BuildTopBar(root, c);
    panels::BuildBottomBar(root, c);
    panels::BuildEndMoves(root, c);
    panels::BuildMainMenu(root, c);
    panels::BuildNewGame(root, c);
    panels::BuildBestRecords(root, c);
    panels::BuildOptions(root, c);
    panels::BuildAbout(root, c, data);
    panels::BuildExit(root, c);
    panels::BuildHowToPlay(root, c);
}

namespace panels {

// The top bar of the game view: the mode and the lives above the score.
void BuildTopBar(GameObject& root, Canvas& c) {
    GameObject& bar = Panel(root, "PanelTop", {540, 195}, {1020, 330});
    c.GO_panelTop = bar.ref();
    // The first row is centred on y = 62. From left to right the mode covers 20 to 560, the heart
    // 702 to 758, the number 760 to 820 and the word 820 to 980, all inside the bar's 1020; a
    // wider part would run into its neighbour.
    TextLabel& mode = Label(bar, "GameMode", {290, 62}, {540, 70}, 42);
    mode.align = TextAlign::Left;
    mode.bold = true;
    c.text_gameModeInProcess = RefTo(mode);

    auto& heart = bar.AddChild("LivesHeart").AddComponent<Image>();
    UiRect::Box(heart.gameObject(), {0, 0}, {56, 56}, {730, 62});
    heart.sprite = "heart";
    heart.color = look::kWarning;
    heart.touchable = false;
    TextLabel& lives = Label(bar, "NumberOfLives", {790, 62}, {60, 70}, 50);
    lives.bold = true;
    c.text_numberOfLives = RefTo(lives);
    TextLabel& word = Label(bar, "LivesWord", {900, 62}, {160, 70}, 38, look::kTextSoft);
    // Starts the word right behind the number, however long it is in the chosen language.
    word.align = TextAlign::Left;
    c.text_Lives = RefTo(word);

    TextLabel& score = Label(bar, "Score", {510, 215}, {960, 150}, 128);
    score.bold = true;
    c.text_scoreTopPanel = RefTo(score);
}

// The bottom bar of the game view: the pause button.
void BuildBottomBar(GameObject& root, Canvas& c) {
    // The colour's zero alpha leaves the bar itself unseen, so only the button shows; the object
    // is still needed to show or hide the two as one.
    GameObject& bar = Panel(root, "PanelBottom", {540, 1560}, {1020, 200}, {0, 0, 0, 0});
    c.GO_panelBottom = bar.ref();
    auto& pause = *root.FindComponent<Canvas_GameProcess_Pause>();
    c.text_buttonPause = RefTo(ButtonLabel(bar, "ButtonPause", {510, 100}, {460, 130},
                                           "Canvas_GameProcess_Pause.Button_Pause", [&pause] { pause.Button_Pause(); }));
}

// The out-of-moves panel: a life lost with a reshuffle offered, or the game over.
void BuildEndMoves(GameObject& root, Canvas& c) {
    // Looked up once and held by reference in both button handlers, so the component has to
    // outlive the panel's buttons.
    auto& controller = *root.FindComponent<Canvas_Panel_EndMoves>();
    GameObject& panel = Panel(root, "PanelEndMoves", {540, 960}, {940, 840});
    c.GO_panelEndMoves = panel.ref();
    TextLabel& title = Label(panel, "OutOfMoves", {470, 120}, {860, 110}, 76);
    title.bold = true;
    c.text_outOfMoves = RefTo(title);

    // A row is given by its top, height and side margin: this one covers 230 to 370 and is 940 - 2
    // * 40 = 860 wide, which the label inside repeats. Change the row and the label's centre and
    // size must follow.
    GameObject& minusLife = Box(panel, "MinusLife", [](GameObject& o) { UiRect::Row(o, 230, 140, 40); });
    c.GO_text_minusLife = minusLife.ref();
    c.text_minusLife = RefTo(Label(minusLife, "Text", {430, 70}, {860, 140}, 52, look::kWarning));

    // Takes the same place as the lost life above, so the two are meant to be shown one at a time.
    // Each has a box of its own so that it can be switched without touching the other.
    GameObject& noMoreLives = Box(panel, "NoMoreLives", [](GameObject& o) { UiRect::Row(o, 230, 140, 40); });
    c.GO_text_noMoreLives = noMoreLives.ref();
    c.text_noMoreLives = RefTo(Label(noMoreLives, "Text", {430, 70}, {860, 140}, 52, look::kWarning));

    GameObject& gameOver = Box(panel, "GameOver", [](GameObject& o) { UiRect::Row(o, 360, 130, 40); });
    c.GO_text_gameOver = gameOver.ref();
    TextLabel& over = Label(gameOver, "Text", {430, 65}, {820, 130}, 86);
    over.bold = true;
    c.text_GameOver = RefTo(over);

    // Under the game over: the score reached (the top bar shows the new game's zero).
    GameObject& finalScore = Box(panel, "FinalScore", [](GameObject& o) { UiRect::Row(o, 492, 68, 40); });
    c.GO_text_finalScore = finalScore.ref();
    TextLabel& reached = Label(finalScore, "Text", {430, 34}, {860, 68}, 44);
    reached.bold = true;
    c.text_finalScore = RefTo(reached);
    GameObject& newBest = Box(panel, "NewBest", [](GameObject& o) { UiRect::Row(o, 562, 62, 40); });
    c.GO_text_newBest = newBest.ref();
    TextLabel& best = Label(newBest, "Text", {430, 31}, {860, 62}, 40, look::kButtonAccent);
    best.bold = true;
    c.text_newBest = RefTo(best);

    // Covers 410 to 560, across the game over and the score, so it must be hidden while those
    // show. The Canvas keeps the box for hiding the button and the label for its caption.
    GameObject& shuffle = Box(panel, "ButtonShuffle", [](GameObject& o) { UiRect::Row(o, 410, 150, 110); });
    c.GO_text_buttonShuffle = shuffle.ref();
    c.text_reshuffle = RefTo(ButtonLabel(shuffle, "Label", {360, 75}, {720, 140},
                                         "Canvas_Panel_EndMoves.Button_Reshuffle",
                                         [&controller] { controller.Button_Reshuffle(); }, look::kButtonAccent));

    // Placed on the panel itself and not in a box, so it stays whichever of the rows above are
    // shown.
    c.text_BackToMainMenu = RefTo(ButtonLabel(panel, "ButtonBackToMainMenu", {470, 700}, {720, 140},
                                              "Canvas_Panel_EndMoves.Button_BackToMainMenu",
                                              [&controller] { controller.Button_BackToMainMenu(); }));
}

}  // namespace panels
}  // namespace lumora
