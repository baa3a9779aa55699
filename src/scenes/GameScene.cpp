#include "scenes/GameScene.h"

#include "game/board/Board.h"
#include "game/board/BoardSetup.h"
#include "game/state/KeyLoader.h"
#include "platform/Scene.h"
#include "platform/media/AudioSource.h"
#include "platform/media/Camera.h"
#include "platform/media/GlowVolume.h"
#include "scenes/GameConfig.h"
#include "scenes/GameScreenPanels.h"
#include "scenes/SceneKit.h"
#include "scenes/TileTemplate.h"
#include "ui/screens/Canvas.h"
#include "ui/screens/Canvas_BestRecords.h"
#include "ui/screens/Canvas_MainMenu_Continue.h"
#include "ui/screens/Canvas_Panel_EndMoves.h"
#include "ui/settings/SoundPlayer.h"
#include "ui/settings/SoundtrackPlayer.h"

namespace lumora {

namespace {

void BuildBoard(Scene& scene, const GameConfig& config) {
    GameObject& object = scene.CreateObject("Board");
    auto& board = object.AddComponent<Board>();
    board.sizeX = config.sizeX;
    board.sizeY = config.sizeY;
    board.colors = config.colorsSaturated;
    board.colorsSaturated = config.colorsSaturated;
    board.colorsMedium = config.colorsMedium;
    board.colorsDim = config.colorsDim;
    board.figures = config.figures;
    board.tileTemplate = MakeTileTemplate(config);
    object.AddComponent<BoardSetup>();
}

void BuildPlayers(Scene& scene, const GameConfig& config) {
    GameObject& effects = scene.CreateObject("SoundPlayer");
    effects.AddComponent<AudioSource>();
    auto& sounds = effects.AddComponent<SoundPlayer>();
    sounds.sounds_clickButton = config.clickClips;
    sounds.sounds_crushTile = config.crushClips;
    sounds.sound_lifeWasted = config.lifeWastedClip;

    GameObject& music = scene.CreateObject("SoundtrackPlayer");
    music.AddComponent<AudioSource>();
    music.AddComponent<SoundtrackPlayer>().soundtracks = config.musicTracks;

    scene.CreateObject("VolumeLumora").AddComponent<GlowVolume>();
}

void BuildCanvas(Scene& scene, const GameConfig& config) {
    GameObject& object = scene.CreateObject("Canvas");
    UiRect::Fill(object);
    auto& canvas = object.AddComponent<Canvas>();
    object.AddComponent<Canvas_MainMenu_Continue>();
    object.AddComponent<Canvas_Panel_EndMoves>();
    object.AddComponent<Canvas_BestRecords>();
    canvas.alphaChanelMin = config.alphaChanelMin;
    canvas.colorsModes = config.colorsModes;
    Ref<GameObject> boardObject = scene.Find("Board");
    canvas.GO_board = boardObject;
    canvas.board = boardObject->GetComponent<Board>();
    BuildGameScreenPanels(object, canvas);
}

}  // namespace

void BuildGameScene(Scene& scene, const GameConfig& config) {
    // The stored defaults and mode come first: every other component reads them.
    scene.CreateObject("KeyLoader").AddComponent<KeyLoader>();
    scene.CreateObject("Main Camera").AddComponent<Camera>();
    BuildBoard(scene, config);
    BuildPlayers(scene, config);
    BuildCanvas(scene, config);
}

}  // namespace lumora
