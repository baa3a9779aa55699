/*
 * Plays the game as someone with only a keyboard or only a controller would, by sending command
 * lines to a driven game and reading its answers as JSON. One long walk through play and the menus
 * runs once per device, with a helper that looks up the focus or the board's cursor before every
 * move instead of assuming a layout. The remaining tests pin single rules of the focus and the
 * cursor: when they show, where they start and where they go next. Each game gets its own
 * temporary store, so no progress passes from one to another.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "DrivenGame.h"
#include "TestWorld.h"

namespace lumora {
namespace {

using testing::TempDir;

// How one device says each thing: a keyboard's keys or a game controller's buttons.
struct Device {
    // Each string is a whole command line for the driven game, so the tests can send it as it
    // stands. Two meanings may share a line: the keyboard's back and pause are both Escape, and
    // the pad's next is its down.
    const char* name;
    std::string up, down, left, right, next, select, back, pause;
};

// A test's name and its failures name the device, not its bytes.
void PrintTo(const Device& device, std::ostream* out) { *out << device.name; }

const Device kKeyboard{"keyboard",   "key Up",     "key Down",   "key Left", "key Right",
                       "key Tab",    "key Return", "key Escape", "key Escape"};
const Device kPad{"pad", "pad up", "pad down", "pad left", "pad right", "pad down", "pad a", "pad b", "pad start"};

// A player with only keys or only a pad: nothing below touches or clicks.
struct KeyPlayer {
    KeyPlayer(Driven& driven, const Device& used) : game(driven), device(used) {}

    // Gives an empty string while no focus is shown, since the state then has no such entry.
    std::string Focus() {
        const auto state = AskJson(game, "state");
        return state.contains("focus") ? state["focus"].get<std::string>() : "";
    }
    // Moves the focus onto `binding` and presses it: down the rows, and
    // right along a row once down has come round.
    void Press(const std::string& binding) {
        // A focus met twice means that next has come round without finding the binding, as the
        // pad's down can when the control stands beside others in a row. One step right then
        // changes the column, and the set is emptied so that the new round is judged by itself.
        // The limit of 40 ends the search when the binding cannot be reached.
        std::set<std::string> seen;
        for (int i = 0; i < 40 && Focus() != binding; ++i) {
            const bool round = !seen.insert(Focus()).second;
            if (round) seen.clear();
            game.Run({round ? device.right : device.next});
        }
        ASSERT_EQ(Focus(), binding) << device.name;
        game.Run({device.select, "settle"});
    }
    // Moves the board's cursor onto cell (x, y) and selects the tile there.
    void Select(int x, int y) {
        // The cursor is read again before every step, and the column is put right before the row:
        // from (7, 0) to (5, 2) the moves are left, left, up, up. On the right cell no move is
        // sent, only the select after the loop.
        for (int i = 0; i < 40; ++i) {
            const auto cursor = AskJson(game, "board")["cursor"];
            ASSERT_TRUE(cursor.is_array()) << device.name << ": no cursor on the board";
            const int cx = cursor[0], cy = cursor[1];
            if (cx == x && cy == y) break;
            // Row 0 is the bottom row: up on the screen is one row higher.
            game.Run({cx < x ? device.right : cx > x ? device.left : cy < y ? device.up : device.down});
        }
        game.Run({device.select});
    }
    bool Shown(const std::string& panel) { return game.Shown(panel); }

    // Both are references, so the game and the device must outlive the player.
    Driven& game;
    const Device& device;
};

class KeysAndPad : public ::testing::TestWithParam<Device> {};

TEST_P(KeysAndPad, PlayAScoringSwapAndVisitEveryMenu) {
    TempDir dir;
    Driven game(dir.path / "p.store");
    KeyPlayer player(game, GetParam());

    player.Press("PreloadScene_FirstStart_PrivacyPolicy.Button_AcceptPrivacyPolicy");
    ASSERT_TRUE(player.Shown("GO_panelMainMenu"));
    player.Press("Canvas_MainMenu.Button_NewGame");
    player.Press("Canvas_Panel_NewGame.Button_Check_Mode(3)");
    player.Press("Canvas_Panel_NewGame.Button_Play_NewGame");
    ASSERT_TRUE(player.Shown("GO_board"));
    EXPECT_EQ(player.Focus(), "") << "the focus gives way to the board's cursor";

    // The hinted move always makes a line.
    const auto state = AskJson(game, "state")["global"];
    // Both tiles come from the one snapshot taken before the first select, so they belong to the
    // same hinted move.
    player.Select(state["tileForPossibleMove1"][0], state["tileForPossibleMove1"][1]);
    EXPECT_EQ(AskJson(game, "board")["selected"], state["tileForPossibleMove1"]);
    player.Select(state["tileForPossibleMove2"][0], state["tileForPossibleMove2"][1]);
    game.Run({"settle"});
    // Read only after the board has settled, and kept to show at the end that the pause and the
    // menus left the score alone.
    const int score = AskJson(game, "state")["global"]["score"];
    EXPECT_GT(score, 0);

    game.Run({GetParam().pause});
    ASSERT_TRUE(player.Shown("GO_panelMainMenu"));
    EXPECT_TRUE(AskJson(game, "board")["cursor"].is_null()) << "the cursor goes with the board";
    EXPECT_EQ(player.Focus(), "Canvas_MainMenu_Continue.Button_MainMenu_Continue");

    player.Press("Canvas_MainMenu.Button_Options");
    ASSERT_TRUE(player.Shown("GO_panelOptions"));
    // Walked by hand because Press would also send a select to the slider.
    for (int i = 0; i < 40 && player.Focus() != "Canvas_Options.Slider_Music_CangeVolume"; ++i) {
        game.Run({GetParam().next});
    }
    const float music = AskJson(game, "slider Canvas_Options.Slider_Music_CangeVolume")["value"];
    game.Run({GetParam().left});
    EXPECT_FLOAT_EQ(AskJson(game, "slider Canvas_Options.Slider_Music_CangeVolume")["value"], music - 0.5f)
        << "a tenth of the slider's range";
    // The stored volume runs from 0 to 1 and the slider from 0 to 5: a slider at 2 is stored as
    // 0.4.
    EXPECT_FLOAT_EQ(AskJson(game, "prefs")["volumeMusic"], (music - 0.5f) / 5);
    game.Run({GetParam().back});
    // One word names both the button and its panel, so a panel added here needs the same word in
    // both.
    for (const char* panel : {"BestRecords", "About"}) {
        player.Press(std::string("Canvas_MainMenu.Button_") + panel);
        EXPECT_TRUE(player.Shown(std::string("GO_panel") + panel));
        game.Run({GetParam().back});
        ASSERT_TRUE(player.Shown("GO_panelMainMenu"));
    }
    // Back on the main menu asks whether to leave. Answering No has to come first, as the game can
    // be continued only from the menu underneath.
    game.Run({GetParam().back});
    ASSERT_TRUE(player.Shown("GO_panelExit"));
    player.Press("Canvas_Panel_Exit.Button_No");
    player.Press("Canvas_MainMenu_Continue.Button_MainMenu_Continue");
    EXPECT_TRUE(player.Shown("GO_board"));
    EXPECT_EQ(AskJson(game, "state")["global"]["score"], score);
    EXPECT_FALSE(AskJson(game, "events")["quit"]);
}

// The device's name becomes part of the test's name, so it may hold only letters, digits and
// underscores and must differ between devices.
INSTANTIATE_TEST_SUITE_P(Devices, KeysAndPad, ::testing::Values(kKeyboard, kPad),
                         [](const auto& device) { return std::string(device.param.name); });

TEST(KeyFocus, IsShownOnlyAfterAKeyAndHidesAtTheNextTouchOrClick) {
    TempDir dir;
    Driven game(dir.path / "p.store");
    game.Run({"click PreloadScene_FirstStart_PrivacyPolicy.Button_AcceptPrivacyPolicy", "settle"});
    EXPECT_FALSE(AskJson(game, "state").contains("focus"));
    EXPECT_TRUE(AskJson(game, "shown KeyFocusFrame").contains("error")) << "no frame is made before a key";

    game.Run({"key Down"});  // the first key only shows where the focus is
    EXPECT_EQ(AskJson(game, "state")["focus"], "Canvas_MainMenu.Button_NewGame") << "the dimmed continue is skipped";
    EXPECT_EQ(AskJson(game, "shown KeyFocusFrame")["shown"], true);
    game.Run({"click Canvas_MainMenu.Button_NewGame"});
    EXPECT_FALSE(AskJson(game, "state").contains("focus"));
    EXPECT_EQ(AskJson(game, "shown KeyFocusFrame")["shown"], false);

    game.Run({"click Canvas_Panel_NewGame.Button_Play_NewGame", "settle", "key Space"});
    const auto cursor = AskJson(game, "board")["cursor"];
    ASSERT_TRUE(cursor.is_array());
    EXPECT_TRUE(AskJson(game, "board")["selected"].is_null()) << "the first key only shows the cursor";
    game.Run({"key Right", "key Right"});
    EXPECT_EQ(AskJson(game, "board")["cursor"][0], cursor[0].get<int>() + 2);
    // Twelve steps are more than the board is wide, so the cursor reaches column 7 from any start,
    // and the surplus presses show that it does not wrap round.
    for (int i = 0; i < 12; ++i) game.Run({"key Right"});
    EXPECT_EQ(AskJson(game, "board")["cursor"][0], 7) << "the cursor stops at the board's edge";
    game.Run({"touch 0 0"});
    EXPECT_TRUE(AskJson(game, "board")["cursor"].is_null());
    EXPECT_EQ(AskJson(game, "board")["selected"], nlohmann::json::parse("[0, 0]"));
    // The touch hid the cursor, so this key only brings it back. It returns to column 7, not to
    // the touched tile in column 0.
    game.Run({"key Up"});
    EXPECT_EQ(AskJson(game, "board")["cursor"][0], 7) << "shown again where it was";

    // Tab reaches the pause button during play; Escape and the pad's start pause.
    game.Run({"key Tab"});
    EXPECT_EQ(AskJson(game, "state")["focus"], "Canvas_GameProcess_Pause.Button_Pause");
    game.Run({"key Return"});
    EXPECT_TRUE(game.Shown("GO_panelMainMenu"));
}

TEST(KeyFocus, ACreditScrollingOutOfViewHandsTheFocusToTheNearestControl) {
    TempDir dir;
    Driven game(dir.path / "p.store");
    // The first Tab only shows the focus; the second moves it to the link that will scroll away.
    game.Run({"click PreloadScene_FirstStart_PrivacyPolicy.Button_AcceptPrivacyPolicy", "settle",
              "click Canvas_MainMenu.Button_About", "key Tab", "key Tab"});
    ASSERT_EQ(AskJson(game, "state")["focus"], "Canvas_About.Link_FontDownload");
    game.Run({"wait 25"});  // the credits scroll up by themselves
    EXPECT_EQ(AskJson(game, "state")["focus"], "Canvas_About.Link_SoundDownload1");
    // Pressing the key shows that the focus really moved: the link opened is that of the new
    // control, not of the one that left the view.
    game.Run({"key Return"});
    EXPECT_EQ(AskJson(game, "events")["opened"].back(), "https://tavrin.example/lumora-quorbit/sounds");
}

TEST(KeyFocus, BadNamesAnswerAnError) {
    TempDir dir;
    Driven game(dir.path / "p.store");
    // Names must match exactly, case included: "key Up" is a key but "key up" is not, and the
    // return key is called Return, not Enter. A missing name and a second name are refused as
    // well.
    for (const char* line : {"key Enter", "key", "pad x", "pad a b", "key up"}) {
        const auto answer = nlohmann::json::parse(game.Ask(line));
        EXPECT_TRUE(answer.contains("error")) << line;
    }
}

}  // namespace
}  // namespace lumora

namespace lumora {
namespace {

// The exit question opens with the focus on No, its main button: a second
// Escape-and-Enter never quits by accident, by key or by pad.
TEST(KeyFocus, TheExitQuestionsFocusStartsOnTheAnswerThatKeepsThePlayerIn) {
    for (const Device* device : {&kKeyboard, &kPad}) {
        SCOPED_TRACE(device->name);
        TempDir dir;
        Driven game(dir.path / "p.store");
        // Down comes first so that a focus is already showing when back opens the question.
        game.Run({"click PreloadScene_FirstStart_PrivacyPolicy.Button_AcceptPrivacyPolicy", "settle",
                  device->down, device->back});
        ASSERT_TRUE(game.Shown("GO_panelExit"));
        EXPECT_EQ(AskJson(game, "state")["focus"], "Canvas_Panel_Exit.Button_No");
        game.Run({device->select, "settle"});
        EXPECT_TRUE(game.Shown("GO_panelMainMenu"));
        EXPECT_FALSE(AskJson(game, "events")["quit"]);
    }
}

// Up and Down go from row to row, onto the control nearest across; Left and
// Right go along a row.
TEST(KeyFocus, UpAndDownMoveBetweenTheOptionsRowsNotAlongOne) {
    TempDir dir;
    Driven game(dir.path / "p.store");
    game.Run({"click PreloadScene_FirstStart_PrivacyPolicy.Button_AcceptPrivacyPolicy", "settle",
              "click Canvas_MainMenu.Button_Options", "settle"});
    const std::string vivid = "Canvas_Options.Button_ColorMode_On_Medium_Off(3)";
    for (int i = 0; i < 40 && AskJson(game, "state")["focus"] != vivid; ++i) game.Run({"key Tab"});
    ASSERT_EQ(AskJson(game, "state")["focus"], vivid);
    struct Step {
        const char* key;
        const char* focus;
    };
    // The steps form one path, each starting where the last ended, so their order cannot change.
    // The left arrow leads up to (3), the leftmost colour button, while the light's switch at the
    // right leads down to (1), at the other end of the same row.
    for (const Step& step : {Step{"key Right", "Canvas_Options.Button_ColorMode_On_Medium_Off(2)"},
                             Step{"key Down", "Canvas_Options.Button_ChoseLanguage_Left"},
                             Step{"key Up", "Canvas_Options.Button_ColorMode_On_Medium_Off(3)"},
                             // The light is off, its slider hidden: the switch (at the right) is the row above.
                             Step{"key Up", "Canvas_Options.Button_Lumora_On_Off"},
                             Step{"key Down", "Canvas_Options.Button_ColorMode_On_Medium_Off(1)"},
                             Step{"key Down", "Canvas_Options.Button_ChoseLanguage_Right"},
                             Step{"key Down", "Canvas_Options.Button_Back"}}) {
        game.Run({step.key});
        EXPECT_EQ(AskJson(game, "state")["focus"], step.focus) << step.key;
    }
}

}  // namespace
}  // namespace lumora
