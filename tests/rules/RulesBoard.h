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
#include "engine/GameSession.h"
#include "backends/headless/HeadlessPlatform.h"
#include "engine/media/Camera.h"
#include "engine/widgets/Image.h"

namespace lumora::rules {

// A game session on headless services with one screen built by `build`,
// loaded by the first frame. The store is kept in memory.
struct RulesWorld {
    explicit RulesWorld(std::function<void(Scene&)> build, std::uint64_t seed = 1, ScreenSize screen = {},
                        std::string systemLanguage = "en")
        : platform({}, std::move(systemLanguage)), session(platform.services(), seed, screen) {
        Global = GlobalState{};
        engine.RegisterScene("Rules", std::move(build));
        engine.LoadSceneAsync("Rules");
    }
    ~RulesWorld() { Global = GlobalState{}; }

    void Frames(int count, double dt = 1.0 / 30) {
        for (int i = 0; i < count; ++i) session.RunFrame(dt);
    }
    Scene& scene() { return *engine.currentScene(); }

    HeadlessPlatform platform;
    GameSession session;
    Engine& engine = session.engine();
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
struct RulesBoard {
    explicit RulesBoard(BoardShape shape = {}, std::uint64_t seed = 1, ScreenSize screen = {})
        : world([shape](Scene& s) { BuildRulesBoard(s, shape); }, seed, screen) {
        world.Frames(1, dt);
    }

    Board& board() { return *world.scene().Find("Board")->FindComponent<Board>(); }
    BoardSetup& setup() { return *board().boardSetup; }
    PrefStore& prefs() { return world.platform.prefs; }
    Tile& tile(int x, int y) { return *Global.tileArray(x, y); }
    double Now() { return world.engine.time(); }

    // A new board of mode number `mode`, in play, as a new game starts one.
    void StartGame(int mode) {
        GlobalState::WriteGameMode(prefs(), static_cast<GameMode>(mode - 1));
        Global.score = 0;
        if (Global.gameInProcess) setup().ClearTilesOnBoard();
        setup().StartGame();
        Global.isPause = false;
        Global.gameInProcess = true;
        Global.gamePlayIsFree = true;
    }

    // Figure numbers, one string a row, top row first; then every tile gets
    // its cell and picture again.
    void SetBoard(const std::vector<std::string>& rows) {
        const int sizeY = static_cast<int>(rows.size());
        for (int row = 0; row < sizeY; ++row) {
            const std::string& figures = rows[static_cast<std::size_t>(row)];
            for (int x = 0; x < static_cast<int>(figures.size()); ++x) {
                tile(x, sizeY - 1 - row).ID = figures[static_cast<std::size_t>(x)] - '0';
            }
        }
        setup().SetTilesOnBoard();
    }

    // A tap on the middle of the touch area of the tile of cell (x, y).
    void Touch(int x, int y) {
        if (const Image* area = tile(x, y).imageTileButton.get()) world.session.TapObject(area->gameObject());
        world.session.RunFrame(dt);
    }
    void Swap(int x1, int y1, int x2, int y2) {
        Touch(x1, y1);
        Touch(x2, y2);
    }

    template <typename Flag>
    bool Any(Flag flag) {
        for (int y = 0; y < Global.sizeY; ++y) {
            for (int x = 0; x < Global.sizeX; ++x) {
                if (flag(tile(x, y))) return true;
            }
        }
        return false;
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

    bool CascadeRunning() {
        if (Global.isChangeFirstToSecondTile || Global.isChangeSecondToFirstTile) return true;
        if (world.engine.routines().size() > 0) return true;
        return Any([](const Tile& t) { return t.isReadyToDestroy || t.isDestroyed || t.isReadyToFall || t.isReadyToSpawn; });
    }

    // Runs frames until nothing moves any more; false if `maxSeconds` pass first.
    bool Settle(double maxSeconds = 60) {
        for (double t = 0; t < maxSeconds; t += dt) {
            world.session.RunFrame(dt);
            if (!CascadeRunning()) return true;
        }
        return false;
    }
    void Frames(int n) { world.Frames(n, dt); }

    double dt = 1.0 / 30;
    RulesWorld world;
};

}  // namespace lumora::rules
