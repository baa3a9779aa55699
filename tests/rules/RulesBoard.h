#pragma once
// The rules with no screen over them: an engine on headless services and a
// board made of the rules' own components, as the game screen makes it.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/board/Board.h"
#include "game/board/BoardSetup.h"
#include "game/state/Global.h"
#include "game/state/PrefKeys.h"
#include "game/tile/Tile.h"
#include "BoardPlay.h"
#include "SessionWorld.h"
#include "engine/media/Camera.h"
#include "engine/widgets/Image.h"

namespace lumora::rules {

// A game session on headless services with one screen built by `build`,
// loaded by the first frame, on the rules' shared state afresh. The store
// is kept in memory.
struct RulesWorld : testing::TestWorld {
    explicit RulesWorld(std::function<void(Scene&)> build, std::uint64_t seed = 1, ScreenSize screen = {},
                        std::string systemLanguage = "en")
        : TestWorld(std::move(build), {}, std::move(systemLanguage), seed, screen) {
        Global = GlobalState{};
    }
    ~RulesWorld() { Global = GlobalState{}; }
};

// What the game screen configures a board with: its size, as many colours
// of each intensity and pictures as the shipped game has, and its speeds.
struct BoardShape {
    int sizeX = 8;
    int sizeY = 8;
    int colours = 10;
    int pictures = 10;
};

inline std::vector<Rgba> Palette(int count, float level) {
    std::vector<Rgba> colours;
    for (int i = 0; i < count; ++i) colours.push_back({level, static_cast<float>(i) / static_cast<float>(count), 0.5f, 1});
    return colours;
}

// A tile as the game screen's template makes it: picture, burst particles,
// touch area and score label.
inline ObjectTemplate TileRecipe() {
    return ObjectTemplate{"Tile", [](GameObject& object) {
                              object.AddComponent<SpriteRenderer>();
                              auto& particles = object.AddComponent<ParticleEffect>();
                              auto& tile = object.AddComponent<Tile>();
                              tile.speedTileMove = 6;
                              tile.speedTileFall = 11;
                              tile.partSysDestroying = RefTo(particles);
                              auto& touchArea = object.AddChild("TouchArea").AddComponent<Image>();
                              touchArea.onTouch = [&tile] { tile.ButtonEnter_TouchTile(); };
                              tile.imageTileButton = RefTo(touchArea);
                              GameObject& scoreObject = object.AddChild("ScoreLabel");
                              tile.text_scoreIcreasing = RefTo(scoreObject.AddComponent<TextLabel>());
                              scoreObject.SetShown(false);
                          }};
}

inline void BuildRulesBoard(Scene& scene, const BoardShape& shape) {
    scene.CreateObject("Main Camera").AddComponent<Camera>();
    GameObject& object = scene.CreateObject("Board");
    auto& board = object.AddComponent<Board>();
    board.sizeX = shape.sizeX;
    board.sizeY = shape.sizeY;
    board.colorsSaturated = Palette(shape.colours, 0.9f);
    board.colorsMedium = Palette(shape.colours, 0.6f);
    board.colorsDim = Palette(shape.colours, 0.3f);
    board.colors = board.colorsSaturated;
    for (int i = 0; i < shape.pictures; ++i) board.figures.push_back(Sprite{"figure_" + std::to_string(i)});
    board.tileTemplate = TileRecipe();
    object.AddComponent<BoardSetup>();
}

// Bottom row 2 2 2 over a checkerboard of 0s and 1s: one line of three in
// any mode, and nothing else.
inline const std::vector<std::string> kOneLineAtTheBottom{"10101010", "01010101", "10101010", "01010101",
                                                          "10101010", "01010101", "10101010", "22210101"};

// A board in play, driven as the player drives it, with frames of `dt`.
struct RulesBoard : testing::BoardPlay<RulesBoard> {
    explicit RulesBoard(BoardShape shape = {}, std::uint64_t seed = 1, ScreenSize screen = {})
        : world([shape](Scene& s) { BuildRulesBoard(s, shape); }, seed, screen) {
        world.Frames(1, dt);
    }

    GameSession& session() { return world.session; }
    Board& board() { return *world.scene().Find("Board")->FindComponent<Board>(); }
    BoardSetup& setup() { return *board().boardSetup; }
    PrefStore& prefs() { return world.platform.prefs; }

    // A new board of mode number `mode`, in play, as a new game starts one.
    void StartGame(int mode) {
        GlobalState::WriteGameMode(prefs(), static_cast<GameMode>(mode - 1));
        Global.score = 0;
        BeginBoard();
    }

    bool AnyHole() {
        return Any([](const Tile& t) { return t.isDestroyed; });
    }
    bool AnyFalling() {
        return Any([](const Tile& t) { return t.isReadyToFall; });
    }
    bool AnyFading() {
        return Any([](const Tile& t) { return t.isReadyToSpawn; });
    }

    RulesWorld world;
};

}  // namespace lumora::rules
