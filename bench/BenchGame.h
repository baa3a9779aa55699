#pragma once

#include <string>
#include <vector>

#include "game/board/Board.h"
#include "game/board/BoardSetup.h"
#include "game/state/Global.h"
#include "engine/GameSession.h"
#include "backends/headless/HeadlessPlatform.h"
#include "scenes/GameData.h"
#include "scenes/GameScene.h"
#include "ui/screens/Canvas.h"

namespace lumora {

// The real game screen on headless services, its board shown, for the
// benchmarks to build games on.
struct BenchGame {
    BenchGame() : session(platform.services(), 42) {
        std::vector<std::string> errors;
        data = *GameData::Load(LUMORA_DATA_DIR, errors);
        Global = GlobalState{};
        engine.RegisterScene(kGameSceneName, [this](Scene& s) { BuildGameScene(s, data); });
        engine.LoadSceneAsync(kGameSceneName);
        session.RunFrame(1.0 / 30);
        Canvas& canvas = *engine.currentScene()->Find("Canvas")->FindComponent<Canvas>();
        canvas.GO_board->SetShown(true);
        canvas.GO_panelMainMenu->SetShown(false);
        board = canvas.board.get();
    }
    ~BenchGame() { Global = GlobalState{}; }

    // A new board of mode number `mode`, with play free.
    void Start(int mode) {
        GlobalState::WriteGameMode(platform.prefs, static_cast<GameMode>(mode - 1));
        board->boardSetup->ClearTilesOnBoard();
        board->boardSetup->StartGame();
        Global.isPause = false;
        Global.gamePlayIsFree = true;
    }
    Scene& scene() { return *engine.currentScene(); }

    HeadlessPlatform platform;
    GameSession session;
    Engine& engine = session.engine();
    GameData data;
    Board* board = nullptr;
};

}  // namespace lumora
