#include "game/board/BoardSetup.h"

#include <cassert>
#include <vector>

#include "game/board/Board.h"
#include "game/board/BoardMatching.h"
#include "game/state/Global.h"
#include "game/state/PrefKeys.h"
#include "game/tile/Tile.h"
#include "engine/Engine.h"
#include "engine/PrefStore.h"
#include "engine/Scene.h"

namespace lumora {

void BoardSetup::OnCreate() {
    board = gameObject().GetComponent<Board>();
    // Laid out at once as well, so that the frame that first shows the board
    // draws it, and takes touches, where it stands.
    SetBoardPosition();
    SetCameraSize();
}

void BoardSetup::OnFirstEnable() {
    SetBoardPosition();
    SetCameraSize();
}

// Centres the board on x = 0 and y = -1, one unit per cell.
void BoardSetup::SetBoardPosition() {
    gameObject().SetWorldPosition(
        {0.5f - static_cast<float>(Global.sizeX) * 0.5f, -0.5f - static_cast<float>(Global.sizeY) * 0.5f});
}

// The visible width is 8 + 2 * W / H units whatever the screen's aspect.
void BoardSetup::SetCameraSize() {
    if (!board->camera) return;
    const auto width = static_cast<float>(engine().screen().width);
    const auto height = static_cast<float>(engine().screen().height);
    board->camera->orthographicSize = (4.0f / width) * height + 1.0f;
    board->camera->gameObject().SetWorldPosition({0, -1.5f});
}

void BoardSetup::StartGame() {
    board->ForgetCascade();
    SetTileParameters();
    SetCurrentTileColor();
    SetCurrentTileFigures();
    SetTilesToArray();
    GeneratingBoard();
    SetTilesOnBoard();
    // A new board's idle hint counts from zero, whenever it is first shown.
    board->RestartHintTimer();
}

void BoardSetup::SetTileParameters() {
    Global.SetupModeDependencies(engine().prefs().GetInt(keys::currentGameMode));
    const auto n = static_cast<std::size_t>(Global.numberOfFigures);
    Global.currentTileColors_Saturated.assign(n, Rgba{});
    Global.currentTileColors_Medium.assign(n, Rgba{});
    Global.currentTileColors_Dim.assign(n, Rgba{});
    Global.currentTileSprites.assign(n, Sprite{});
    board->figuresOfStandingBoard = Global.numberOfFigures;
}

// Draws without replacement, the same index from all three intensities, so
// a figure keeps its hue when the intensity changes.
void BoardSetup::SetCurrentTileColor() {
    const Board& b = *board;
    const std::size_t available = b.colors.size();
    assert(b.colorsSaturated.size() >= available && b.colorsMedium.size() >= available &&
           b.colorsDim.size() >= available && available >= static_cast<std::size_t>(Global.numberOfFigures) &&
           "configure at least as many colours of each intensity as the hardest mode has figures");
    std::vector<Rgba> saturated(b.colorsSaturated.begin(), b.colorsSaturated.begin() + static_cast<long>(available));
    std::vector<Rgba> medium(b.colorsMedium.begin(), b.colorsMedium.begin() + static_cast<long>(available));
    std::vector<Rgba> dim(b.colorsDim.begin(), b.colorsDim.begin() + static_cast<long>(available));
    for (std::size_t i = 0; i < static_cast<std::size_t>(Global.numberOfFigures); ++i) {
        const auto r = static_cast<std::size_t>(engine().random().Range(static_cast<int>(available - i)));
        Global.currentTileColors_Saturated[i] = saturated[r];
        Global.currentTileColors_Medium[i] = medium[r];
        Global.currentTileColors_Dim[i] = dim[r];
        saturated.erase(saturated.begin() + static_cast<long>(r));
        medium.erase(medium.begin() + static_cast<long>(r));
        dim.erase(dim.begin() + static_cast<long>(r));
    }
}

void BoardSetup::SetCurrentTileFigures() {
    std::vector<Sprite> figures = board->figures;
    assert(figures.size() >= static_cast<std::size_t>(Global.numberOfFigures) &&
           "configure at least as many figure pictures as the hardest mode has figures");
    for (std::size_t i = 0; i < static_cast<std::size_t>(Global.numberOfFigures); ++i) {
        const auto r = static_cast<std::size_t>(engine().random().Range(static_cast<int>(figures.size())));
        Global.currentTileSprites[i] = figures[r];
        figures.erase(figures.begin() + static_cast<long>(r));
    }
}

void BoardSetup::SetTilesToArray() {
    Board& b = *board;
    b.GO_tiles = Grid<Ref<GameObject>>(Global.sizeX, Global.sizeY);
    for (int y = 0; y < Global.sizeY; ++y) {
        for (int x = 0; x < Global.sizeX; ++x) {
            GameObject& tile = scene().Instantiate(b.tileTemplate, gameObject());
            tile.localPosition = {static_cast<float>(x), static_cast<float>(y)};
            b.GO_tiles(x, y) = tile.ref();
            Global.tileArray(x, y) = tile.GetComponent<Tile>();
        }
    }
}

void BoardSetup::GeneratingBoard() {
    // Redrawn as a whole until the first-move guarantee holds; a loop, so
    // repeated layouts never deepen the stack.
    do {
        for (int y = 0; y < Global.sizeY; ++y) {
            for (int x = 0; x < Global.sizeX; ++x) GenegatingNumberOfTile(x, y);
        }
    } while (!CheckForFirstMove());
}

// Every draw is tested against both rules, the row rule first; a failing
// draw is thrown away. At most two figures are excluded, so this ends.
void BoardSetup::GenegatingNumberOfTile(int x, int y) {
    Tile& t = *Global.tileArray(x, y);
    do {
        t.ID = engine().random().Range(Global.numberOfFigures);
    } while (CheckDuplicateNumbersInRows(x, y) || CheckDuplicateNumbersInColumns(x, y));
}

bool BoardSetup::CheckDuplicateNumbersInRows(int x, int y) const {
    if (x < 2) return false;
    const int id = Global.tileArray(x, y)->ID;
    return Global.tileArray(x - 1, y)->ID == id && Global.tileArray(x - 2, y)->ID == id;
}

bool BoardSetup::CheckDuplicateNumbersInColumns(int x, int y) const {
    if (y < 2) return false;
    const int id = Global.tileArray(x, y)->ID;
    return Global.tileArray(x, y - 1)->ID == id && Global.tileArray(x, y - 2)->ID == id;
}

bool BoardSetup::CheckForFirstMove() const { return HasNeighbourPatternMove(Global.sizeX, Global.sizeY); }

void BoardSetup::SetTilesOnBoard() {
    for (int y = 0; y < Global.sizeY; ++y) {
        for (int x = 0; x < Global.sizeX; ++x) {
            Tile& t = *Global.tileArray(x, y);
            t.x = x;
            t.y = y;
            t.SetTilePicture(t.ID);
        }
    }
    board->CheckBoardForPossibleMove();
}

void BoardSetup::ClearTilesOnBoard() {
    board->ForgetCascade();
    const Grid<Ref<GameObject>>& tiles = board->GO_tiles;
    for (int y = 0; y < tiles.sizeY(); ++y) {
        for (int x = 0; x < tiles.sizeX(); ++x) scene().Remove(tiles(x, y));
    }
}

void BoardSetup::ChangeTilesColors() {
    for (int y = 0; y < Global.tileArray.sizeY(); ++y) {
        for (int x = 0; x < Global.tileArray.sizeX(); ++x) {
            if (Tile* t = Global.tileArray(x, y).get()) t->SetTileColor(t->ID);
        }
    }
}

}  // namespace lumora
