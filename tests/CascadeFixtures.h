#pragma once
// Boards and scripts for driving cascades through the headless driver, and
// a plain search for lines and moves that owes nothing to the game's own.

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "DrivenGame.h"
#include "TestWorld.h"

namespace lumora::testing {

// Figure numbers, one digit string a row, top row first, as `board` answers.
using Rows = std::vector<std::string>;

// Swapping (3, 6) with (3, 7) lines up 0 0 0 in the top row; the refill of
// the mode-1 game started with seed 1 lines up three more: a chain.
inline const std::string kChainBoard = "20012301 01200123 23012301 01230123 23012301 01230123 23012301 01230123";
// Swapping (2, 7) with (3, 7) lines up 5 5 5 in the top row of a mode-5
// game; with seed 100 the refill leaves no move, with 127, 198 or 228 one.
inline const std::string kLastMoveBoard = "55652301 01230123 23012301 01230123 23012301 01230123 23012301 01230123";
inline constexpr std::uint64_t kSeedOutOfMoves = 100;

// The consent, then a new game of `mode` picked in the new-game panel.
inline std::vector<std::string> NewGame(int mode) {
    return {"frames 1",
            "click PreloadScene_FirstStart_PrivacyPolicy.Button_AcceptPrivacyPolicy",
            "frames 3",
            "click Canvas_MainMenu.Button_NewGame",
            "click Canvas_Panel_NewGame.Button_Check_Mode(" + std::to_string(mode) + ")",
            "click Canvas_Panel_NewGame.Button_Play_NewGame"};
}

inline bool HasLine(const Rows& rows) {
    const int h = static_cast<int>(rows.size());
    const int w = h > 0 ? static_cast<int>(rows[0].size()) : 0;
    auto at = [&](int x, int y) { return rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)]; };
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            if (x + 2 < w && at(x, y) == at(x + 1, y) && at(x, y) == at(x + 2, y)) return true;
            if (y + 2 < h && at(x, y) == at(x, y + 1) && at(x, y) == at(x, y + 2)) return true;
        }
    }
    return false;
}

// Tries every swap of two neighbours.
inline bool HasMove(Rows rows) {
    const int h = static_cast<int>(rows.size());
    const int w = h > 0 ? static_cast<int>(rows[0].size()) : 0;
    auto cell = [&](int x, int y) -> char& { return rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)]; };
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            for (const auto& [dx, dy] : {std::pair{1, 0}, std::pair{0, 1}}) {
                if (x + dx >= w || y + dy >= h) continue;
                std::swap(cell(x, y), cell(x + dx, y + dy));
                const bool line = HasLine(rows);
                std::swap(cell(x, y), cell(x + dx, y + dy));
                if (line) return true;
            }
        }
    }
    return false;
}

// A game in the driver, on its own store.
struct DrivenCascade {
    DrivenCascade(int mode, std::uint64_t seed, const std::string& board = "")
        : game(dir.path / "p.store", seed) {
        game.Run(NewGame(mode));
        if (!board.empty()) game.Run({"set-board " + board});
    }
    nlohmann::json Global() { return AskJson(game, "state")["global"]; }
    nlohmann::json Board() { return AskJson(game, "board"); }
    Rows Ids() { return Board()["ids"].get<Rows>(); }
    bool Shown(const std::string& name) { return AskJson(game, "shown " + name)["shown"].get<bool>(); }
    bool HintShown() { return !Board()["hint"].empty(); }
    // The named sound in the events since the last `events`.
    long Sounds(const std::string& name) {
        const nlohmann::json sounds = AskJson(game, "events")["sounds"];
        return std::count(sounds.begin(), sounds.end(), name);
    }

    TempDir dir;
    Driven game;
};

}  // namespace lumora::testing
