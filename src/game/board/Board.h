#pragma once

#include <vector>

#include "game/state/Grid.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/ObjectTemplate.h"
#include "platform/TimedRoutine.h"
#include "platform/Types.h"
#include "platform/media/Camera.h"
#include "platform/media/Sprite.h"

namespace lumora {

class BoardSetup;
class Canvas;

// The board: its configuration and the board rules: match detection, the
// possible-move search, the hint timer and the board's side of the cascade.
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
    Ref<Canvas> canvas;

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

    static constexpr double kClearingWait = 0.5;

private:
    void UpdateHintTimer();
    TimedRoutine WaitForDestroyingTiles();
};

}  // namespace lumora
