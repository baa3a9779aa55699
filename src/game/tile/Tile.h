#pragma once

#include "engine/Component.h"
#include "engine/TimedRoutine.h"
#include "engine/Types.h"
#include "engine/media/ParticleEffect.h"
#include "engine/media/Sprite.h"
#include "engine/media/SpriteRenderer.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/TextLabel.h"

namespace lumora {

class Board;

// One piece of the board: a figure in a colour, its touch area and its
// animations. Selection, swap progress, the hint and the score live in Global.
class Tile : public Component {
public:
    int ID = 0;  // figure number
    Rgba tileColor{0, 0, 0, 0};  // nothing reads it: the shown colour is `color`
    int numberOfColor = 0;  // nothing reads it: ID picks the colour
    int x = 0;
    int y = 0;
    float speedTileMove = 0;  // from the template, cells per second
    float speedTileFall = 0;  // from the template, cells per second
    float deltaToCompleteMove = 0.1f;
    bool isSelectTile = false;
    float tileAlphaChanel = 0;
    float tileAlphaChanelMin = 0.2f;
    float tileAlphaChanelMax = 1;
    float speedToChangeColor = 1;
    bool isIncreaseAlphaChanel = false;
    Vec2 posTargetToFall;
    bool isReadyToDestroy = false;
    bool isDestroyed = false;
    bool isReadyToSpawn = false;
    bool isReadyToFall = false;
    bool isHintTile = false;
    Rgba color{0, 0, 0, 0};
    Sprite sprite;
    Ref<SpriteRenderer> sr;
    Ref<ParticleEffect> partSysDestroying;  // from the template
    Ref<Image> imageTileButton;  // from the template
    Ref<TextLabel> text_scoreIcreasing;  // from the template
    Ref<Board> board;
    int countOfDestroyedTilesInLine = 1;

    void OnCreate() override;
    void OnFirstEnable() override;
    // The per-frame dispatch: the animation steps in their fixed order.
    void OnFrame() override;
    // Now, while one of its animations runs: some of their frames change
    // nothing on screen (a pulse's turn, its last frame), and a loop that
    // rested through them would wake the animation with a step of seconds.
    double NextDueTime() const override;

    // Bound to the touch area: selects, moves the selection or starts a swap.
    void ButtonEnter_TouchTile();

    // Figure `ID`: its picture, its colour and a reset display.
    void SetTilePicture(int ID);
    // Colour `ID` of the current intensity; another intensity keeps the colour.
    void SetTileColor(int ID);
    // Pushes sprite and colour to the renderer, hides the score label and
    // clears the burst mark.
    void SetTileParameters();
    void SetTilePosition(int xPos, int yPos);

    // Animation steps, called by the dispatch only.
    void AnimationOfSelectedTile();
    void AnimationOfDeselectTile();
    void AnimationOfChangingFirstToSecondTile();
    void AnimationOfBackChangingTiles();
    void AnimationOfFallingTile();
    void AnimationOfSpawningTileAtTop();
    void AnimationForHinting();

    // Starts the burst on this tile.
    void DestroyingTile();
    // Turns the hole at the top of column xPos into a new tile that fades in.
    void SpawnTile(int xPos, int yPos);

    // The tile's position in the board's space, one unit per cell.
    Vec2 position() const;
    void SetPosition(Vec2 p);

    static constexpr double kBurstStep = 0.05;
    static constexpr float kSpawnAlpha = 0.2f;

private:
    friend class Board;  // starts the burst routine on every marked tile

    TimedRoutine DestroyingTileCorutine();
    int TileScore() const;
    void StopAnimationOfFallTile();
    void ApproachStep(Vec2 goal);
    float frameTime() const;
    float alpha() const;
    void SetAlpha(float a);
};

}  // namespace lumora
