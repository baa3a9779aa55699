/*
 * Builds the full game scene from the data files, with a config the test may replace, and runs one
 * frame so that objects can be looked up. A test then calls StartGame and plays through the
 * helpers inherited from BoardPlay. Global is shared, so two worlds must not be alive together.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestWorld.h"
#include "rules/BoardPlay.h"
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
    // The message is evaluated only on failure, so front() is not called on an empty list.
    EXPECT_TRUE(errors.empty()) << errors.front();
    return *data;
}

inline GameConfig LoadGameConfig() { return LoadGameData().game; }

// The real game screen on headless services, with helpers to start a game,
// lay out a board and run frames of a fixed length.
struct GameWorld : BoardPlay<GameWorld> {
    explicit GameWorld(GameConfig config = LoadGameConfig(), std::uint64_t seed = 1, ScreenSize screen = {})
        : data(WithGame(std::move(config))), world([this](Scene& s) { BuildGameScene(s, data); }, {}, "en", seed) {
        Global = GlobalState{};
        world.engine.SetScreen(screen);
        world.Frames(1, dt);
    }
    // The body runs before the members are destroyed, so Global lets go of its tiles while their
    // scene still exists.
    ~GameWorld() { Global = GlobalState{}; }

    GameSession& session() { return world.session; }
    Scene& scene() { return world.scene(); }
    Canvas& canvas() { return *scene().Find("Canvas")->FindComponent<Canvas>(); }
    Board& board() { return *scene().Find("Board")->FindComponent<Board>(); }
    BoardSetup& setup() { return *board().boardSetup; }
    PrefStore& prefs() { return world.platform.prefs; }

    // Starts a game of mode number `mode` as the new-game panel does.
    void StartGame(int mode) {
        // Mode 3 becomes GameMode 2 and is stored as 3 again. A number outside 1 to 5 leaves the
        // stored mode as it was.
        GlobalState::WriteGameMode(prefs(), static_cast<GameMode>(mode - 1));
        Global.score = 0;
        prefs().SetInt(keys::currentLives, 3);
        canvas().GO_panelMainMenu->SetShown(false);
        canvas().GO_panelTop->SetShown(true);
        canvas().GO_panelBottom->SetShown(true);
        canvas().GO_board->SetShown(true);
        BeginBoard();
    }

    static GameData WithGame(GameConfig config) {
        GameData d = LoadGameData();
        d.game = std::move(config);
        return d;
    }

    // Must stay declared before world, whose scene builder reads it by reference.
    GameData data;
    TestWorld world;
};

}  // namespace lumora::testing
