#include "scenes/GameScreenPanels.h"

#include "scenes/SceneKit.h"
#include "ui/screens/Canvas.h"
#include "ui/screens/Canvas_Panel_EndMoves.h"

namespace lumora {

using namespace kit;

namespace {

Ref<TextLabel> RefOf(TextLabel& label) { return RefTo(label); }

// The top bar of the game view: mode and lives above the running score.
void BuildTopBar(GameObject& root, Canvas& c) {
    GameObject& bar = Panel(root, "PanelTop", {540, 190}, {1020, 330}, look::kPanel);
    c.GO_panelTop = bar.ref();
    c.text_gameModeInProcess = RefOf(Label(bar, "GameMode", {300, 70}, {560, 80}, 44));
    c.text_gameModeInProcess->align = TextAlign::Left;
    c.text_numberOfLives = RefOf(Label(bar, "NumberOfLives", {800, 70}, {80, 80}, 52));
    c.text_numberOfLives->bold = true;
    c.text_numberOfLives->align = TextAlign::Right;
    c.text_Lives = RefOf(Label(bar, "LivesWord", {925, 70}, {170, 80}, 40, look::kTextSoft));
    c.text_Lives->align = TextAlign::Left;
    c.text_scoreTopPanel = RefOf(Label(bar, "Score", {510, 215}, {960, 150}, 120));
    c.text_scoreTopPanel->bold = true;
}

void BuildBottomBar(GameObject& root, Canvas& c) {
    GameObject& bar = Panel(root, "PanelBottom", {540, 1560}, {1020, 200}, {0, 0, 0, 0});
    c.GO_panelBottom = bar.ref();
}

// The out-of-moves panel: a life lost with a reshuffle offered, or the game over.
void BuildEndMovesPanel(GameObject& root, Canvas& c) {
    auto& controller = *root.FindComponent<Canvas_Panel_EndMoves>();
    GameObject& panel = Panel(root, "PanelEndMoves", {540, 930}, {940, 980});
    c.GO_panelEndMoves = panel.ref();
    c.text_outOfMoves = RefOf(Label(panel, "OutOfMoves", {470, 110}, {860, 110}, 72));
    c.text_outOfMoves->bold = true;

    GameObject& minusLife = Box(panel, "MinusLife", [](GameObject& o) { UiRect::Row(o, 230, 150, 40); });
    c.GO_text_minusLife = minusLife.ref();
    c.text_minusLife = RefOf(Label(minusLife, "Text", {430, 75}, {860, 150}, 50, look::kWarning));

    GameObject& noMoreLives = Box(panel, "NoMoreLives", [](GameObject& o) { UiRect::Row(o, 230, 150, 40); });
    c.GO_text_noMoreLives = noMoreLives.ref();
    c.text_noMoreLives = RefOf(Label(noMoreLives, "Text", {430, 75}, {860, 150}, 50, look::kWarning));

    GameObject& gameOver = Box(panel, "GameOver", [](GameObject& o) { UiRect::Row(o, 400, 160, 40); });
    c.GO_text_gameOver = gameOver.ref();
    c.text_GameOver = RefOf(Label(gameOver, "Text", {430, 80}, {860, 160}, 90));
    c.text_GameOver->bold = true;

    GameObject& shuffle = Box(panel, "ButtonShuffle", [](GameObject& o) { UiRect::Row(o, 560, 150, 110); });
    c.GO_text_buttonShuffle = shuffle.ref();
    c.text_reshuffle = RefOf(ButtonLabel(shuffle, "Label", {360, 75}, {720, 140},
                                         "Canvas_Panel_EndMoves.Button_Reshuffle",
                                         [&controller] { controller.Button_Reshuffle(); }, look::kButtonAccent));

    c.text_BackToMainMenu = RefOf(ButtonLabel(panel, "ButtonBackToMainMenu", {470, 830}, {720, 140},
                                              "Canvas_Panel_EndMoves.Button_BackToMainMenu",
                                              [&controller] { controller.Button_BackToMainMenu(); }));
}

// A menu panel filling the screen above the banner.
GameObject& MenuPanel(GameObject& root, const char* name) {
    return Panel(root, name, {540, 880}, {1000, 1600});
}

}  // namespace

void BuildGameScreenPanels(GameObject& root, Canvas& c) {
    BuildTopBar(root, c);
    BuildBottomBar(root, c);
    BuildEndMovesPanel(root, c);
    c.GO_panelMainMenu = MenuPanel(root, "PanelMainMenu").ref();
    c.GO_panelNewGame = MenuPanel(root, "PanelNewGame").ref();
    c.GO_panelBestRecords = MenuPanel(root, "PanelBestRecords").ref();
    c.GO_panelOptions = MenuPanel(root, "PanelOptions").ref();
    c.GO_panelAbout = MenuPanel(root, "PanelAbout").ref();
    c.GO_panelExit = MenuPanel(root, "PanelExit").ref();
}

}  // namespace lumora
