/*
 * Puts the game scene together from the data read at start-up. BuildGameScene creates the objects
 * in a fixed order, and the helpers copy the settings into their components. The canvas comes
 * after the board because it looks the board up by name, and the panels come last within the
 * canvas because their buttons call controllers found on the canvas object.
 */
#include "scenes/GameScene.h"

#include "game/board/Board.h"
#include "game/board/BoardSetup.h"
#include "game/state/KeyLoader.h"
#include "engine/Scene.h"
#include "engine/media/AudioSource.h"
#include "engine/media/Camera.h"
#include "engine/media/GlowVolume.h"
#include "engine/media/SpriteRenderer.h"
#include "ads/AdMob_Banner.h"
#include "scenes/GameData.h"
#include "scenes/GameScreenPanels.h"
#include "scenes/SceneKit.h"
#include "scenes/TileTemplate.h"
#include "ui/about/Canvas_About.h"
#include "ui/common/FrameRate_Controller.h"
#include "ui/screens/ApplicationPaused.h"
#include "ui/screens/Canvas.h"
#include "ui/screens/Canvas_BestRecords.h"
#include "ui/screens/Canvas_GameProcess_Pause.h"
#include "ui/screens/Canvas_HowToPlay.h"
#include "ui/screens/Canvas_MainMenu.h"
#include "ui/screens/Canvas_MainMenu_Continue.h"
#include "ui/screens/Canvas_Panel_EndMoves.h"
#include "ui/screens/Canvas_Panel_Exit.h"
#include "ui/screens/Canvas_Panel_NewGame.h"
#include "ui/screens/EscapeController.h"
#include "ui/settings/Canvas_Options.h"
#include "ui/settings/LanguageController.h"
#include "ui/settings/SoundPlayer.h"
#include "ui/settings/SoundtrackPlayer.h"

namespace lumora {

namespace {

// The plates the tiles stand on: quiet, so the figures stay the brightest thing.
constexpr Rgba kCellPlate{0.52f, 0.62f, 1.0f, 0.55f};

// A plate under every cell, made before any tile so that tiles draw over
// them; sprites take no touches, so the tiles' touch areas stay on top.
void BuildCellPlates(GameObject& board, const GameConfig& config) {
    // One unit of the board's own space is one cell, with the first at (0, 0); a board of 8 by 8
    // gets 64 plates, the last at (7, 7).
    for (int y = 0; y < config.sizeY; ++y) {
        for (int x = 0; x < config.sizeX; ++x) {
            GameObject& cell = board.AddChild("Cell");
            cell.localPosition = {static_cast<float>(x), static_cast<float>(y)};
            auto& plate = cell.AddComponent<SpriteRenderer>();
            plate.sprite.name = "cell";
            plate.color = kCellPlate;
        }
    }
}

void BuildBoard(Scene& scene, const GameConfig& config) {
    GameObject& object = scene.CreateObject("Board");
    auto& board = object.AddComponent<Board>();
    board.sizeX = config.sizeX;
    board.sizeY = config.sizeY;
    // The set in use starts as the saturated one; all three intensities are kept beside it.
    // GameConfig::Read makes sure they are equally long, so an index into one fits the others.
    board.colors = config.colorsSaturated;
    board.colorsSaturated = config.colorsSaturated;
    board.colorsMedium = config.colorsMedium;
    board.colorsDim = config.colorsDim;
    board.figures = config.figures;
    board.tileTemplate = MakeTileTemplate(config);
    object.AddComponent<BoardSetup>();
    BuildCellPlates(object, config);
    // Menus cover the board at start; a game shows it.
    object.SetShown(false);
}

// Effects and music each get an object with an AudioSource of its own, so the two do not share one
// source. Clips and tracks are handed over as names from the settings.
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

// Adds the Canvas and its controllers to one object, fills in the Canvas, then builds the panels.
// The board must exist before this runs.
void BuildCanvas(Scene& scene, const GameData& data) {
    GameObject& object = scene.CreateObject("Canvas");
    UiRect::Fill(object);
    auto& canvas = object.AddComponent<Canvas>();
    // Every controller has to be on the object before BuildGameScreenPanels: the panel builders
    // look controllers up there and dereference the result without a test. A new panel's
    // controller belongs in this list too.
    object.AddComponent<Canvas_MainMenu>();
    object.AddComponent<Canvas_MainMenu_Continue>();
    object.AddComponent<Canvas_Panel_NewGame>();
    object.AddComponent<Canvas_Panel_EndMoves>();
    object.AddComponent<Canvas_GameProcess_Pause>();
    object.AddComponent<Canvas_Panel_Exit>();
    object.AddComponent<Canvas_BestRecords>();
    object.AddComponent<Canvas_Options>();
    object.AddComponent<Canvas_About>();
    object.AddComponent<Canvas_HowToPlay>();
    object.AddComponent<EscapeController>();
    object.AddComponent<LanguageController>().itemsLanguage = data.languages;
    object.AddComponent<FrameRate_Controller>();
    canvas.alphaChanelMin = data.game.alphaChanelMin;
    // Must be set before the panels are built, as the About panel reads a colour from it while it
    // is made.
    canvas.colorsModes = data.game.colorsModes;
    // Found by the name BuildBoard gave it, so the two strings have to stay the same. The object
    // is kept along with its Board component because showing and hiding work on the object.
    Ref<GameObject> boardObject = scene.Find("Board");
    canvas.GO_board = boardObject;
    canvas.board = boardObject->GetComponent<Board>();
    BuildGameScreenPanels(object, canvas, data);
}

// Both banner ids are handed over together with the test flag; the choice between them is not made
// here.
void BuildBanner(Scene& scene, const AppConfig& app) {
    auto& banner = scene.CreateObject("Banner").AddComponent<AdMob_Banner>();
    banner.isTest = app.adsTest;
    banner.adModBannerID_real = app.bannerReal;
    banner.adModBannerID_test = app.bannerTest;
}

}  // namespace

void BuildGameScene(Scene& scene, const GameData& data) {
    // The stored defaults and mode come first: every other component reads them.
    scene.CreateObject("KeyLoader").AddComponent<KeyLoader>();
    scene.CreateObject("Main Camera").AddComponent<Camera>();
    // Has to come before BuildCanvas, which takes its references to the board from the scene.
    BuildBoard(scene, data.game);
    BuildPlayers(scene, data.game);
    BuildCanvas(scene, data);
    scene.CreateObject("ApplicationPaused").AddComponent<ApplicationPaused>();
    // Without the phone's furniture the scene has no "Banner" object at all, so code that looks
    // for one must allow for that.
    if (data.phoneFurniture) BuildBanner(scene, data.app);
}

}  // namespace lumora
