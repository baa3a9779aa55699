#pragma once

#include <vector>

#include "game/state/Grid.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/ObjectTemplate.h"
#include "platform/Types.h"
#include "platform/media/Camera.h"
#include "platform/media/Sprite.h"

namespace lumora {

class BoardSetup;
class Canvas;

// The board: its configuration and, in the board rules, matching, the
// possible-move search, the hint timer and the cascade.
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

    void OnCreate() override;
};

}  // namespace lumora
