/*
 * Gives a tile its look: the figure number picks a picture and, together with Global.colorMode, a
 * colour from the current game's tables, and both are passed to the sprite renderer. The tables
 * must be filled before a tile is dressed. Recolouring alone leaves the picture and the burst mark
 * untouched.
 */
#include "game/tile/Tile.h"

#include <cassert>

#include "game/board/Board.h"
#include "game/state/Global.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"

namespace lumora {

namespace {
// The palette of an intensity, or none for a value outside 1..3.
const std::vector<Rgba>* PaletteFor(int colorMode) {
    switch (colorMode) {
        case 1: return &Global.currentTileColors_Dim;
        case 2: return &Global.currentTileColors_Medium;
        case 3: return &Global.currentTileColors_Saturated;
        default: return nullptr;
    }
}
}  // namespace

void Tile::OnCreate() {
    sr = gameObject().GetComponent<SpriteRenderer>();
    if (GameObject* boardObject = scene().Find("Board").get()) board = boardObject->GetComponent<Board>();
}

// The field starts at 0, so it is raised to its maximum here before any fade changes it.
void Tile::OnFirstEnable() { tileAlphaChanel = tileAlphaChanelMax; }

void Tile::SetTilePicture(int figure) {
    assert(figure >= 0 && static_cast<std::size_t>(figure) < Global.currentTileSprites.size() &&
           "SetTilePicture: the figure number must lie within the board's picture list");
    sprite = Global.currentTileSprites[static_cast<std::size_t>(figure)];
    SetTileColor(figure);
    SetTileParameters();
}

void Tile::SetTileColor(int figure) {
    // Without a palette the bounds check is skipped too, and the colour already held is sent to
    // the renderer again.
    if (const std::vector<Rgba>* palette = PaletteFor(Global.colorMode)) {
        assert(figure >= 0 && static_cast<std::size_t>(figure) < palette->size() &&
               "SetTileColor: the figure number must lie within the board's palette");
        color = (*palette)[static_cast<std::size_t>(figure)];
    }
    if (sr) sr->color = color;
}

void Tile::SetTileParameters() {
    if (sr) {
        sr->sprite = sprite;
        sr->color = color;
    }
    if (text_scoreIcreasing) text_scoreIcreasing->gameObject().SetShown(false);
    // Board::CheckMatch passes over marked tiles as starting cells, so a mark left from an earlier
    // burst would keep this tile from being tested.
    isReadyToDestroy = false;
}

// Changes the grid indices only; the place where the tile is drawn moves through SetPosition.
void Tile::SetTilePosition(int xPos, int yPos) {
    x = xPos;
    y = yPos;
}

Vec2 Tile::position() const { return gameObject().localPosition; }

void Tile::SetPosition(Vec2 p) { gameObject().localPosition = p; }

}  // namespace lumora
