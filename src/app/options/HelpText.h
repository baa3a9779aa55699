/*
 * Supplies the strings that ProgramOptions.cpp hands to CLI11 to print around the option list.
 * They are plain text that nothing compares with the code, so a change to a command, a key or an
 * exit status has to be repeated here by hand.
 */
#pragma once

// The fixed parts of `lumora --help` and `lumora --version`; the options'
// own lines are generated from the options: "Usage:" lines first, then a
// sentence, the option groups and the sections of the commands. The manual
// page (data/desktop/lumora.6.in) is written for players apart.
namespace lumora {

// LUMORA_VERSION has to be a macro that expands to a string literal, because the two neighbouring
// literals are joined at compile time.
inline constexpr const char* kVersionText = "lumora (Lumora Quorbit) " LUMORA_VERSION;

// Ends in a single newline; HelpFormat::make_usage adds the second one, which makes the blank line
// before the first group.
inline constexpr const char* kUsageText =
    "Usage: lumora [OPTIONS]\n"
    "  or:  lumora --headless [OPTIONS]\n"
    "  or:  lumora --autoplay GAMES [OPTIONS]\n"
    "A single-player match-3 puzzle game: in a window, driven by commands without\n"
    "one (--headless), or played whole by the balance bot (--autoplay).\n";

// Printed as the footer, after the last option group. The exit statuses mirror main.cpp: 2 comes
// from a refused option and also from a script that cannot be read, 1 from a busy store,
// incomplete data or a bot report with violations. For the bot, SIGTERM, number 15, gives 128 + 15
// = 143.
inline constexpr const char* kCommandsText =
    "Commands of --headless, one a line (an input command runs one frame):\n"
    "  frames N [DT]            run N frames of DT seconds\n"
    "  wait S                   run frames for S seconds of game time (a day at most)\n"
    "  settle [MAX]             run until the game waits for the player, MAX s (60)\n"
    "  touch X Y                a tap on the tile of cell (X, Y), row 0 at the foot\n"
    "  click BINDING            a tap at the centre of the control bound to BINDING,\n"
    "                           e.g. Canvas_Panel_NewGame.Button_Check_Mode(4);\n"
    "                           whatever is on top there receives it\n"
    "  slide BINDING VALUE      drag the slider bound to BINDING to VALUE\n"
    "  back                     the back key goes down, then one frame runs\n"
    "  key NAME                 a key: Up, Down, Left, Right, Space, Return, Tab,\n"
    "                           Escape\n"
    "  pad BUTTON               a controller's button: up, down, left, right, a, b,\n"
    "                           start\n"
    "  app pause | app resume   the app goes to the background or comes back\n"
    "  restart                  end as on quit, start again on the same store\n"
    "  set-board ROW ...        (fixture) the standing board's figures, top row first\n"
    "  set-pref TYPE KEY VALUE  (fixture) write an int, float or string to the store\n"
    "\n"
    "Queries of --headless (one JSON line each):\n"
    "  state, board, label NAME, shown NAME, slider BINDING, prefs, audio, events\n"
    "\n"
    "Keys in the window:\n"
    "  Arrows move the board's cursor or the menus' focus (Tab too), Space or Enter\n"
    "  selects, Left/Right move a focused slider, Escape is the back key; F1 shows\n"
    "  how to play; F11 or Alt+Enter switches full screen. A game controller's\n"
    "  stick and pad move, A selects, B is the back key, Start pauses.\n"
    "\n"
    "Exit status:\n"
    "  0 when the game ends (the window closed, the commands done); 1 when it could\n"
    "  not start or the bot found a fault; 2 for a bad option; 128+N after signal N\n"
    "  in the headless driver and the bot. SIGTERM, SIGINT and SIGHUP end every\n"
    "  program as its quit does: the best score recorded, the store written.\n";

}  // namespace lumora
