#pragma once

#include <vector>

#include "game/state/Grid.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/ObjectTemplate.h"
#include "engine/Signal.h"
#include "engine/TimedRoutine.h"
#include "engine/Types.h"
#include "engine/media/Camera.h"
#include "engine/media/Sprite.h"

namespace lumora {

class BoardSetup;

// The board: its configuration and the board rules: match detection, the
// possible-move search, the hint timer and the cascade, whose end it decides
// once for the whole board. It knows no screen: what the player should see
// or hear it raises as events, which the screen connects.
class Board : public Component {
public:
    // Configured with the screen.
    Grid<Ref<GameObject>> GO_tiles;
    ObjectTemplate tileTemplate;
    int sizeX = 0;
    int sizeY = 0;
    std::vector<Rgba> colors;  // only its length counts: the colours available
    std::vector<Rgba> colorsSaturated;
    std::vector<Rgba> colorsMedium;
    std::vector<Rgba> colorsDim;
    std::vector<Sprite> figures;

    // Found at creation.
    Ref<Camera> camera;
    Ref<BoardSetup> boardSetup;

    // Events. A tile's burst raises the first two; the cascade's end the others.
    Signal<> tileBursting;     // a burst begins: the crush sound
    Signal<> scoreChanged;     // Global.score has grown
    Signal<> boardAtRest;      // full, nothing moving: the decision follows
    Signal<> outOfMoves;       // no line and no move on the full board

    // The figure count the standing board's pictures and palettes were drawn
    // for. Refills draw below it, so a mode picked in the new-game panel
    // without starting a game can never put a figure outside those tables.
    int figuresOfStandingBoard = 0;

    void OnCreate() override;
    void OnFrame() override;
    // While the hint timer runs: when it runs out.
    double NextDueTime() const override;

    // Marks every line of three or more; true when one was found.
    bool CheckMatch();
    // True when some swap of two neighbours makes a line; records the last
    // such swap in scan order as the hint pair.
    bool CheckBoardForPossibleMove();

    // Starts the burst of every marked tile and the clearing wait.
    void CheckBoardToDestroyTiles();
    void CheckBoardForFallTargets();
    void CheckTileOnBoardForFallTarget(int x, int y);
    void CheckBoardForSpawnTiles();
    bool CheckBoardIsFull() const;

    // A tile's fall or fade-in has ended. Once a refill has run and the
    // board is full with nothing moving, the cascade ends in one decision:
    // a chain, free play or out of moves.
    void TileCameToRest();
    // The idle hint count starts again from zero, with no hint showing.
    void RestartHintTimer();
    // A board is cleared or built: routines of the old one act no more.
    void ForgetCascade();

    static constexpr double kClearingWait = 0.5;
    static constexpr double kChainDelay = 0.4;

private:
    void UpdateHintTimer();
    TimedRoutine WaitForDestroyingTiles();
    TimedRoutine CheckingBoardAfterDelay();
    bool IsAtRest() const;
    void DecideCascadeEnd();

    bool decisionDue_ = false;  // a refill ran since the last decision
    int boardGeneration_ = 0;   // grows whenever a board is cleared or built
};

}  // namespace lumora
