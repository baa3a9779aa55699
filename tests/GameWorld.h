#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestWorld.h"
#include "game/board/Board.h"
#include "game/board/BoardSetup.h"
#include "game/state/Global.h"
#include "game/state/PrefKeys.h"
#include "game/tile/Tile.h"
#include "engine/ConfigFile.h"
#include "engine/widgets/Image.h"
#include "scenes/GameData.h"
#include "scenes/GameScene.h"
#include "ui/screens/Canvas.h"
#include "ui/screens/Canvas_Panel_EndMoves.h"

namespace lumora::testing {

inline GameData LoadGameData() {
    std::vector<std::string> errors;
    auto data = GameData::Load(LUMORA_DATA_DIR, errors);
    EXPECT_TRUE(errors.empty()) << errors.front();
    return *data;
}

inline GameConfig LoadGameConfig() { return LoadGameData().game; }

// The real game screen on headless services, with helpers to start a game,
// lay out a board and run frames of a fixed length.
struct GameWorld {
    explicit GameWorld(GameConfig config = LoadGameConfig(), std::uint64_t seed = 1, ScreenSize screen = {})
        : data(WithGame(std::move(config))), world([this](Scene& s) { BuildGameScene(s, data); }, {}, "en", seed) {
        Global = GlobalState{};
        world.engine.SetScreen(screen);
        world.Frames(1, dt);
    }
    ~GameWorld() { Global = GlobalState{}; }

    Scene& scene() { return world.scene(); }
    Canvas& canvas() { return *scene().Find("Canvas")->FindComponent<Canvas>(); }
    Board& board() { return *scene().Find("Board")->FindComponent<Board>(); }
    PrefStore& prefs() { return world.platform.prefs; }
    Tile& tile(int x, int y) { return *Global.tileArray(x, y); }

    // Starts a game of mode number `mode` as the new-game panel does.
    void StartGame(int mode) {
        GlobalState::WriteGameMode(prefs(), static_cast<GameMode>(mode - 1));
        Global.score = 0;
        prefs().SetInt(keys::currentLives, 3);
        canvas().GO_panelMainMenu->SetShown(false);
        canvas().GO_panelTop->SetShown(true);
        canvas().GO_panelBottom->SetShown(true);
        canvas().GO_board->SetShown(true);
        if (Global.gameInProcess) board().boardSetup->ClearTilesOnBoard();
        board().boardSetup->StartGame();
        Global.isPause = false;
        Global.gameInProcess = true;
        Global.gamePlayIsFree = true;
    }

    // Figure numbers, one string a row, top row first; then every tile gets
    // its cell and picture again.
    void SetBoard(const std::vector<std::string>& rows) {
        const int sizeY = static_cast<int>(rows.size());
        for (int row = 0; row < sizeY; ++row) {
            for (int x = 0; x < static_cast<int>(rows[static_cast<std::size_t>(row)].size()); ++x) {
                tile(x, sizeY - 1 - row).ID = rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(x)] - '0';
            }
        }
        board().boardSetup->SetTilesOnBoard();
    }

    // A tap on the middle of the touch area of the tile of cell (x, y).
    void Touch(int x, int y) {
        if (const Image* area = tile(x, y).imageTileButton.get()) world.session.TapObject(area->gameObject());
        world.session.RunFrame(dt);
    }

    bool CascadeRunning() {
        if (Global.isChangeFirstToSecondTile || Global.isChangeSecondToFirstTile) return true;
        if (world.engine.routines().size() > 0) return true;
        for (int y = 0; y < Global.sizeY; ++y) {
            for (int x = 0; x < Global.sizeX; ++x) {
                const Tile& t = tile(x, y);
                if (t.isReadyToDestroy || t.isDestroyed || t.isReadyToFall || t.isReadyToSpawn) return true;
            }
        }
        return false;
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

    static GameData WithGame(GameConfig config) {
        GameData d = LoadGameData();
        d.game = std::move(config);
        return d;
    }

    GameData data;
    double dt = 1.0 / 30;
    TestWorld world;
};

}  // namespace lumora::testing
