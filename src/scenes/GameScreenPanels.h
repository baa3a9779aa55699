#pragma once

namespace lumora {

class Canvas;
class GameObject;
struct GameData;

// Builds every panel of the game screen under the "Canvas" object and points
// the matching Canvas fields at them; each control is bound to its handler
// under the name the headless driver uses ("Component.Handler(ARG)").
void BuildGameScreenPanels(GameObject& canvasObject, Canvas& canvas, const GameData& data);

namespace panels {
void BuildTopBar(GameObject& root, Canvas& c);
void BuildBottomBar(GameObject& root, Canvas& c);
void BuildEndMoves(GameObject& root, Canvas& c);
void BuildMainMenu(GameObject& root, Canvas& c);
void BuildNewGame(GameObject& root, Canvas& c);
void BuildBestRecords(GameObject& root, Canvas& c);
void BuildExit(GameObject& root, Canvas& c);
void BuildOptions(GameObject& root, Canvas& c);
void BuildAbout(GameObject& root, Canvas& c, const GameData& data);
void BuildHowToPlay(GameObject& root, Canvas& c);
}  // namespace panels

}  // namespace lumora
