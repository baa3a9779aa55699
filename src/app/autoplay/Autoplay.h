#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace lumora {

struct GameData;
class StoreLock;

// The balance bot: plays whole games through the same input paths as the
// screen and reports, per mode, how the games went. With `check` it is the
// soak: every rest is checked for a sound board, a growing score and a
// readable store.
struct AutoplayOptions {
    enum class Policy {
        Hint,    // the move the hint would show: the last one in scan order
        Random,  // a uniformly random swap among those that make a line
    };
    int games = 10;
    std::vector<int> modes{3};
    std::uint64_t seed = 1;
    Policy policy = Policy::Hint;
    int maxMovesPerGame = 2000;
    bool csv = false;
    bool check = false;
    std::filesystem::path prefsFile;  // a scratch store; empty: memory
    const StoreLock* storeLock = nullptr;  // the scratch store's lock, held by the program
    std::ostream* warnings = nullptr;      // where a store that cannot be kept is said, once
};

struct ModeReport {
    int mode = 0;
    int games = 0;
    int finished = 0;  // games that ended by losing every life
    std::vector<int> moves;
    std::vector<int> scores;
    std::vector<double> seconds;  // game time per game
    int outOfMoves = 0;
    long waves = 0;      // burst waves, chains included
    int longestChain = 0;
    long scoringMoves = 0;
    std::vector<std::string> violations;
};

// Plays the games; returns one report per mode.
std::vector<ModeReport> Autoplay(const GameData& data, const AutoplayOptions& options);
void PrintReports(const std::vector<ModeReport>& reports, const AutoplayOptions& options, std::ostream& out);

}  // namespace lumora
