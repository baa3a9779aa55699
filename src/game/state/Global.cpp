/*
 * Turns a mode number into the figure count and score multiplier a game runs with, and moves the
 * mode and score between the shared state and the preference store. Numbers outside 1 to 5 are
 * dropped silently, so the previous values stay in force.
 */
#include "game/state/Global.h"

#include <array>

#include "game/state/PrefKeys.h"
#include "engine/PrefStore.h"

namespace lumora {

namespace {
struct ModeParameters {
    int numberOfFigures;
    int modeScoreMultiple;
};
// By mode number - 1. The multiplier of hard is 5 and that of very hard 10.
constexpr std::array<ModeParameters, kModeCount> kModeTable{{{4, 1}, {5, 2}, {6, 3}, {7, 5}, {8, 10}}};
}  // namespace

// Leaves gameMode alone. Mode number 4, for example, reads row 3 and gives 7 figures with
// multiplier 5.
void GlobalState::SetupModeDependencies(int numberOfMode) {
    if (!IsModeNumber(numberOfMode)) return;
    const ModeParameters& mode = kModeTable[static_cast<std::size_t>(numberOfMode - 1)];
    numberOfFigures = mode.numberOfFigures;
    modeScoreMultiple = mode.modeScoreMultiple;
}

void GlobalState::SetupModeDependencies(GameMode mode) { SetupModeDependencies(ModeNumber(mode)); }

void GlobalState::SetGameMode(int numberOfMode) {
    if (!IsModeNumber(numberOfMode)) return;
    gameMode = static_cast<GameMode>(numberOfMode - 1);
    SetupModeDependencies(numberOfMode);
}

// Touches the store only: gameMode, numberOfFigures and modeScoreMultiple keep their values until
// another call sets them.
void GlobalState::WriteGameMode(PrefStore& prefs, GameMode mode) {
    const int number = ModeNumber(mode);
    if (IsModeNumber(number)) prefs.SetInt(keys::currentGameMode, number);
}

void GlobalState::WriteScore(PrefStore& prefs) const { prefs.SetInt(keys::currentScore, score); }

void GlobalState::ReadScore(const PrefStore& prefs) { score = prefs.GetInt(keys::currentScore); }

}  // namespace lumora
