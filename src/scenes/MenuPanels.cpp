// The main menu, the new-game panel, the best records and the exit question.
#include "game/state/Global.h"
#include "engine/media/Sprite.h"
#include "scenes/GameScreenPanels.h"
#include "scenes/SceneKit.h"
#include "ui/common/VersionInfo.h"
#include "ui/screens/Canvas.h"
#include "ui/screens/Canvas_BestRecords.h"
#include "ui/screens/Canvas_HowToPlay.h"
#include "ui/screens/Canvas_MainMenu.h"
#include "ui/screens/Canvas_MainMenu_Continue.h"
#include "ui/screens/Canvas_Panel_Exit.h"
#include "ui/screens/Canvas_Panel_NewGame.h"

namespace lumora::panels {

using namespace kit;

namespace {

// Together with kMenuSize this covers x 40 to 1040 and y 70 to 1710 of the screen. Children are
// placed from the panel's own corner, so their middle is x 500, not 540.
constexpr Vec2 kMenuCentre{540, 890};
constexpr Vec2 kMenuSize{1000, 1640};
constexpr Vec2 kWideButton{720, 132};

GameObject& MenuPanel(GameObject& root, const char* name) { return Panel(root, name, kMenuCentre, kMenuSize); }

// Five figures in the mode colours: the game's emblem, without words.
void Emblem(GameObject& panel, const Canvas& c) {
    // The row holds the figures, which are anchored to its middle rather than to its corner as
    // most controls here are.
    GameObject& row = Box(panel, "Emblem", [](GameObject& o) { UiRect::Row(o, 95, 150); });
    for (int i = 0; i < 5; ++i) {
        auto& figure = row.AddChild("Figure" + std::to_string(i)).AddComponent<Image>();
        // Figure 2 sits in the middle and the others step out by 150: -300, -150, 0, 150, 300. At
        // 120 pixels wide they keep gaps of 30.
        UiRect::Box(figure.gameObject(), {0.5f, 0.5f}, {120, 120}, {static_cast<float>(i - 2) * 150, 0});
        figure.sprite = "figure_" + std::to_string(i);
        // colorsModes needs at least five entries, filled in before the panels are built, because
        // the index is not checked.
        figure.color = c.colorsModes[static_cast<std::size_t>(i)];
        figure.touchable = false;
    }
}

}  // namespace

// Three components serve this panel: Canvas_MainMenu, Canvas_MainMenu_Continue and
// Canvas_HowToPlay. Each must be found from root already, as the lookups are dereferenced
// directly. The handlers keep references to them, so the components must live as long as the
// buttons can be pressed.
void BuildMainMenu(GameObject& root, Canvas& c) {
    auto& menu = *root.FindComponent<Canvas_MainMenu>();
    auto& continuing = *root.FindComponent<Canvas_MainMenu_Continue>();
    GameObject& panel = MenuPanel(root, "PanelMainMenu");
    c.GO_panelMainMenu = panel.ref();
    Emblem(panel, c);

    // Built apart from the entries below because its handler belongs to another component, which
    // the table's Canvas_MainMenu member pointers cannot name. It also takes the accent colour and
    // a larger font.
    c.text_button_continue = RefTo(ButtonLabel(panel, "ButtonContinue", {500, 420}, kWideButton,
                                               "Canvas_MainMenu_Continue.Button_MainMenu_Continue",
                                               [&continuing] { continuing.Button_MainMenu_Continue(); },
                                               look::kButtonAccent, 54));
    // Covers 494 to 554, just under the Continue button, which ends at 486.
    c.text_currentMode = RefTo(Label(panel, "CurrentMode", {500, 524}, {720, 60}, 38));
    // One menu button as data: object name, binding name, the method to call and the Canvas field
    // that receives the label. A new button needs a row here and a matching field in Canvas.
    struct Entry {
        const char* name;
        const char* binding;
        void (Canvas_MainMenu::*handler)();
        Ref<TextLabel> Canvas::*field;
    };
    const Entry entries[] = {
        {"ButtonNewGame", "Canvas_MainMenu.Button_NewGame", &Canvas_MainMenu::Button_NewGame, &Canvas::text_button_newGame},
        {"ButtonBestRecords", "Canvas_MainMenu.Button_BestRecords", &Canvas_MainMenu::Button_BestRecords,
         &Canvas::text_button_bestRecords},
        {"ButtonOptions", "Canvas_MainMenu.Button_Options", &Canvas_MainMenu::Button_Options, &Canvas::text_button_options},
        {"ButtonAbout", "Canvas_MainMenu.Button_About", &Canvas_MainMenu::Button_About, &Canvas::text_button_about},
        {"ButtonExit", "Canvas_MainMenu.Button_Exit", &Canvas_MainMenu::Button_Exit, &Canvas::text_button_exit},
    };
    // The five buttons land at 680, 856, 1032, 1208 and 1384, with 44 pixels between them. The
    // last ends at 1450 and the How to play button starts at 1463, so a sixth entry would need a
    // new spacing.
    float y = 680;
    for (const Entry& e : entries) {
        // The method pointer is copied so the lambda can hold it by value. The entries array is
        // local and gone once this function returns, while the button goes on calling the handler.
        auto handler = e.handler;
        c.*e.field = RefTo(ButtonLabel(panel, e.name, {500, y}, kWideButton, e.binding,
                                       [&menu, handler] { (menu.*handler)(); }));
        y += 176;
    }
    // How to play: a quiet text button under the menu, above the version.
    auto& howToPlay = *root.FindComponent<Canvas_HowToPlay>();
    TextLabel& help = TextButton(panel, "ButtonHowToPlay", {500, 1508}, {720, 90}, 44,
                                 "Canvas_HowToPlay.Button_HowToPlay", [&howToPlay] { howToPlay.Button_HowToPlay(); });
    help.color = look::kButtonAccent;
    help.bold = true;
    c.text_button_howToPlay = RefTo(help);
    auto& version = panel.AddChild("Version").AddComponent<VersionInfo>();
    version.text_versionInfo = RefTo(Label(version.gameObject(), "Text", {500, 1600}, {600, 50}, 30, look::kTextSoft));
}

// Modes are numbered from 1 in object names, bindings and handler arguments, while the arrays of
// colours and fields count from 0. Keep the two apart when editing the loop.
void BuildNewGame(GameObject& root, Canvas& c) {
    auto& controller = *root.FindComponent<Canvas_Panel_NewGame>();
    GameObject& panel = MenuPanel(root, "PanelNewGame");
    c.GO_panelNewGame = panel.ref();
    c.text_modes = RefTo(Label(panel, "Modes", {500, 130}, {860, 100}, 66));
    c.text_modes->bold = true;
    // The order is the mode order: entry 0 receives the label of mode 1. It must hold at least
    // kModeCount entries, or the loop reads past its end.
    Ref<TextLabel> Canvas::*checks[] = {&Canvas::text_check_veryEasyMode, &Canvas::text_check_easyMode,
                                        &Canvas::text_check_normalMode, &Canvas::text_check_hardMode,
                                        &Canvas::text_check_veryHardMode};
    for (int mode = 1; mode <= kModeCount; ++mode) {
        // Mode 1 is centred at 170 + 140 = 310 and mode 5 at 870, with 20 pixels between
        // neighbours. The last ends at 930, clear of the description lines that start at 1028. The
        // lambda takes mode by value because the loop variable changes and then disappears.
        TextLabel& label = TextButton(panel, "CheckMode" + std::to_string(mode),
                                      {500, 170 + static_cast<float>(mode) * 140}, {760, 120}, 56,
                                      BindingName("Canvas_Panel_NewGame.Button_Check_Mode", mode),
                                      [&controller, mode] { controller.Button_Check_Mode(mode); });
        label.color = c.colorsModes[static_cast<std::size_t>(mode - 1)];
        label.bold = true;
        c.*checks[mode - 1] = RefTo(label);
    }
    c.text_descriptionOfMode_figures = RefTo(Label(panel, "DescriptionFigures", {500, 1060}, {860, 64}, 44));
    c.text_descriptionOfMode_pointMultiplier =
        RefTo(Label(panel, "DescriptionMultiplier", {500, 1130}, {860, 64}, 44));
    c.text_buttonPlayNewGame = RefTo(ButtonLabel(panel, "ButtonPlay", {500, 1290}, kWideButton,
                                                 "Canvas_Panel_NewGame.Button_Play_NewGame",
                                                 [&controller] { controller.Button_Play_NewGame(); },
                                                 look::kButtonAccent, 58));
    c.text_panelNewGame_buttonBack = RefTo(ButtonLabel(panel, "ButtonBack", {500, 1460}, {480, 120},
                                                       "Canvas_Panel_NewGame.Button_Back",
                                                       [&controller] { controller.Button_Back(); }));
}

// Shows one row per mode, a name over its score. Only the objects are made here; the score labels
// start empty and are reached later through the Canvas fields.
void BuildBestRecords(GameObject& root, Canvas& c) {
    auto& records = *root.FindComponent<Canvas_BestRecords>();
    GameObject& panel = MenuPanel(root, "PanelBestRecords");
    c.GO_panelBestRecords = panel.ref();
    c.text_panelBestRecords_BestRecords = RefTo(Label(panel, "Title", {500, 130}, {860, 100}, 66));
    c.text_panelBestRecords_BestRecords->bold = true;
    // names, scores and colorsModes are read with the same index, so all three must keep the same
    // mode order. Swapping two entries in one of them would put a score under another mode's name.
    Ref<TextLabel> Canvas::*names[] = {&Canvas::text_panelBestRecords_veryEasyMode, &Canvas::text_panelBestRecords_easyMode,
                                       &Canvas::text_panelBestRecords_normalMode, &Canvas::text_panelBestRecords_hardMode,
                                       &Canvas::text_panelBestRecords_veryHardMode};
    Ref<TextLabel> Canvas::*scores[] = {&Canvas::text_numberOfScore_veryEasyMode, &Canvas::text_numberOfScore_easyMode,
                                        &Canvas::text_numberOfScore_normalMode, &Canvas::text_numberOfScore_hardMode,
                                        &Canvas::text_numberOfScore_veryHardMode};
    for (std::size_t i = 0; i < 5; ++i) {
        // Rows are centred at 330, 542, 754, 966 and 1178. Each is 186 high, which leaves 26
        // pixels between them, and the last ends at 1271, above the Back button's edge at 1400.
        const float y = 330 + static_cast<float>(i) * 212;
        GameObject& row = Panel(panel, "Row" + std::to_string(i + 1), {500, y}, {880, 186}, look::kButton);
        // Placed from the row's own corner, so x 440 is the middle of its 880 pixels. The name
        // covers 26 to 86 and the score 91 to 165 of the row's 186.
        TextLabel& name = Label(row, "Mode", {440, 56}, {800, 60}, 40, c.colorsModes[i]);
        name.bold = true;
        c.*names[i] = RefTo(name);
        TextLabel& score = Label(row, "Score", {440, 128}, {800, 74}, 64);
        score.bold = true;
        c.*scores[i] = RefTo(score);
    }
    c.text_panelBestRecords_button_Back = RefTo(ButtonLabel(panel, "ButtonBack", {500, 1460}, {480, 120},
                                                            "Canvas_BestRecords.Button_Back",
                                                            [&records] { records.Button_Back(); }));
}

// A smaller panel than the menus, with its own size: 900 wide, so its middle is x 450. Yes covers
// 70 to 410 and No 490 to 830, which leaves equal margins of 70 at the sides.
void BuildExit(GameObject& root, Canvas& c) {
    auto& exit = *root.FindComponent<Canvas_Panel_Exit>();
    GameObject& panel = Panel(root, "PanelExit", {540, 900}, {900, 480});
    c.GO_panelExit = panel.ref();
    c.text_panelExit_ExitQuestion = RefTo(Label(panel, "Question", {450, 140}, {820, 140}, 64));
    c.text_panelExit_ExitQuestion->bold = true;
    c.text_panelExit_button_Yes = RefTo(ButtonLabel(panel, "ButtonYes", {240, 340}, {340, 130},
                                                    "Canvas_Panel_Exit.Button_Yes", [&exit] { exit.Button_Yes(); }));
    // ButtonLabel puts the label and its Button on one object, which is why the focus flag can be
    // set below through the stored label.
    c.text_panelExit_button_No = RefTo(ButtonLabel(panel, "ButtonNo", {660, 340}, {340, 130},
                                                   "Canvas_Panel_Exit.Button_No", [&exit] { exit.Button_No(); },
                                                   look::kButtonAccent));
    // The main button, and the keys' first answer: staying never loses a game.
    c.text_panelExit_button_No->gameObject().GetComponent<Button>()->focusFirst = true;
}

}  // namespace lumora::panels
