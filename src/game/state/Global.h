#pragma once

#include <string>
#include <vector>

#include "game/state/GameMode.h"
#include "game/state/Grid.h"
#include "engine/Ref.h"
#include "engine/Types.h"
#include "engine/media/Sprite.h"

namespace lumora {

class PrefStore;
class Tile;

// The game state every rule of the game screen shares, in one place. It
// lives as long as the program; `Global = GlobalState{}` puts every field
// back to its program-start value (a new run of the program, or a test).
struct GlobalState {
    // Settings, loaded by the options panel.
    bool isSound = false;
    bool isMusic = false;
    float volumeMusic = 0;
    float volumeSound = 0;

    // The board grid and its size.
    Grid<Ref<Tile>> tileArray;
    int sizeX = 0;
    int sizeY = 0;

    // The figures' colours and pictures of the current game, by figure number.
    std::vector<Rgba> currentTileColors_Saturated;
    std::vector<Rgba> currentTileColors_Medium;
    std::vector<Rgba> currentTileColors_Dim;
    std::vector<Sprite> currentTileSprites;
    // Colour intensity: 1 dim, 2 medium, 3 saturated.
    int colorMode = 2;

    // The play state machine.
    bool gameInProcess = false;
    bool isPause = true;
    bool gamePlayIsFree = true;
    bool isChangeFirstToSecondTile = false;
    bool isChangeSecondToFirstTile = false;
    int score = 0;
    int deltaScoreOneTile = 1;  // answered by the driver's state; nothing reads it
    int modeScoreMultiple = 0;
    bool isHintTimer = true;
    float hintTimer = 0;
    float hintTimerMax = 7;
    // Answered by the driver's state, but nothing sets them: the selection
    // itself is selectedTile1 and selectedTile2.
    bool isSelectedTile1 = false;
    bool isSelectedTile2 = false;
    Ref<Tile> selectedTile1;
    Ref<Tile> selectedTile2;
    Ref<Tile> tileForPossibleMove1;
    Ref<Tile> tileForPossibleMove2;
    Vec2 targetPosTile1;
    Vec2 targetPosTile2;
    GameMode gameMode = GameMode::veryEasy;
    int numberOfFigures = 0;

    // Sets numberOfFigures and modeScoreMultiple for a mode number 1..5;
    // any other number changes nothing.
    void SetupModeDependencies(int numberOfMode);
    // The same for a GameMode value 0..4.
    void SetupModeDependencies(GameMode gameMode);
    // Sets gameMode and its figure count and multiplier together from a
    // mode number 1..5; any other number changes nothing.
    void SetGameMode(int numberOfMode);

    // Stores the mode number under "currentGameMode"; a value outside the
    // enumeration stores nothing.
    static void WriteGameMode(PrefStore& prefs, GameMode mode);
    // Stores `score` under "currentScore".
    void WriteScore(PrefStore& prefs) const;
    // Sets `score` from "currentScore".
    void ReadScore(const PrefStore& prefs);
};

// The one shared game state of the program.
inline GlobalState Global;

}  // namespace lumora
