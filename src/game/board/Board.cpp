#include "game/board/Board.h"

#include "game/state/Global.h"
#include "platform/Scene.h"

namespace lumora {

void Board::OnCreate() {
    Global.tileArray = Grid<Ref<Tile>>(sizeX, sizeY);
    Global.sizeX = sizeX;
    Global.sizeY = sizeY;
    if (GameObject* cameraObject = scene().Find("Main Camera").get()) camera = cameraObject->GetComponent<Camera>();
}

}  // namespace lumora
