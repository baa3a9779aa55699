/*
 * Makes the template from which tiles are created: a name and a function that fits out an empty
 * object. That function adds the tile with its renderer and particles, then two children for touch
 * and points, and gives the tile a Ref to each part it works with.
 */
#include "scenes/TileTemplate.h"

#include "game/tile/Tile.h"
#include "engine/GameObject.h"
#include "engine/media/ParticleEffect.h"
#include "engine/media/SpriteRenderer.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/TextLabel.h"
#include "scenes/GameConfig.h"

namespace lumora {

ObjectTemplate MakeTileTemplate(const GameConfig& config) {
    // The speeds are copied so the stored function does not depend on config still existing. Later
    // changes to config do not reach this template.
    const float moveSpeed = config.speedTileMove;
    const float fallSpeed = config.speedTileFall;
    return ObjectTemplate{"Tile", [moveSpeed, fallSpeed](GameObject& object) {
                              object.AddComponent<SpriteRenderer>();
                              auto& particles = object.AddComponent<ParticleEffect>();
                              auto& tile = object.AddComponent<Tile>();
                              tile.speedTileMove = moveSpeed;
                              tile.speedTileFall = fallSpeed;
                              tile.partSysDestroying = RefTo(particles);

                              auto& touchArea = object.AddChild("TouchArea").AddComponent<Image>();
                              // Fully transparent, yet still touchable, so it catches the finger
                              // without hiding the tile.
                              touchArea.color = {1, 1, 1, 0};
                              // Bound to the tile made in the same run, so each touch area reports
                              // to its own tile.
                              touchArea.onTouch = [&tile] { tile.ButtonEnter_TouchTile(); };
                              tile.imageTileButton = RefTo(touchArea);

                              GameObject& scoreObject = object.AddChild("ScoreLabel");
                              auto& score = scoreObject.AddComponent<TextLabel>();
                              score.color = {1, 1, 1, 1};
                              score.bold = true;
                              score.touchable = false;
                              // Starts hidden, so a new tile shows no points until the label is
                              // switched on.
                              scoreObject.SetShown(false);
                              tile.text_scoreIcreasing = RefTo(score);
                          }};
}

}  // namespace lumora
