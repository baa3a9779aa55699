#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"

namespace lumora {

class Board;

// Builds the board of a game: mode parameters, the figures' colours and
// pictures, one tile object per cell and a random playable layout.
class BoardSetup : public Component {
public:
    void OnCreate() override;
    void OnFirstEnable() override;

    // A complete new board for the stored mode, shown in this very frame;
    // its idle hint count starts from zero.
    void StartGame();
    // Draws layouts until one has a neighbour-swap move.
    void GeneratingBoard();
    // Gives every tile its cell and picture, then records a possible move.
    void SetTilesOnBoard();
    // Removes every tile object of the board.
    void ClearTilesOnBoard();
    // Sets the mode's parameters and makes the per-game tables.
    void SetTileParameters();
    // Recolours the standing tiles for the current intensity.
    void ChangeTilesColors();

private:
    void SetBoardPosition();
    void SetCameraSize();
    void SetCurrentTileColor();
    void SetCurrentTileFigures();
    void SetTilesToArray();
    void GenegatingNumberOfTile(int x, int y);
    bool CheckDuplicateNumbersInRows(int x, int y) const;
    bool CheckDuplicateNumbersInColumns(int x, int y) const;
    bool CheckForFirstMove() const;

    Ref<Board> board;
};

}  // namespace lumora
