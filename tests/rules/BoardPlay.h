#pragma once
// What a test does to a board in play, for any fixture with a session and
// a board (`Fixture` gives `session()`, `board()` and `setup()`): lay out
// figures, tap and swap tiles as the player does, and run frames until the
// cascade ends.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/board/Board.h"
#include "game/board/BoardSetup.h"
#include "game/state/Global.h"
#include "game/tile/Tile.h"
#include "engine/GameSession.h"
#include "engine/widgets/Image.h"

namespace lumora::testing {

template <typename Fixture>
struct BoardPlay {
    Tile& tile(int x, int y) { return *Global.tileArray(x, y); }

    // What starting a game does to the board once its mode is chosen.
    void BeginBoard() {
        BoardSetup& setup = self().setup();
        if (Global.gameInProcess) setup.ClearTilesOnBoard();
        setup.StartGame();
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
        self().setup().SetTilesOnBoard();
    }

    // A game of mode number `mode` on `rows`, which must hold no line yet.
    void StartOn(int mode, const std::vector<std::string>& rows) {
        self().StartGame(mode);
        SetBoard(rows);
        EXPECT_FALSE(self().board().CheckMatch()) << "the layout must hold no line";
    }

    // A tap on the middle of the touch area of the tile of cell (x, y).
    void Touch(int x, int y) {
        if (const Image* area = tile(x, y).imageTileButton.get()) self().session().TapObject(area->gameObject());
        self().session().RunFrame(dt);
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

    bool CascadeRunning() {
        if (Global.isChangeFirstToSecondTile || Global.isChangeSecondToFirstTile) return true;
        if (self().session().engine().routines().size() > 0) return true;
        return Any([](const Tile& t) {
            return t.isReadyToDestroy || t.isDestroyed || t.isReadyToFall || t.isReadyToSpawn;
        });
    }

    // Runs frames until nothing moves any more; false if `maxSeconds` pass first.
    bool Settle(double maxSeconds = 60) {
        for (double t = 0; t < maxSeconds; t += dt) {
            self().session().RunFrame(dt);
            if (!CascadeRunning()) return true;
        }
        return false;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) self().session().RunFrame(dt);
    }
    double Now() { return self().session().engine().time(); }

    double dt = 1.0 / 30;

private:
    Fixture& self() { return static_cast<Fixture&>(*this); }
};

}  // namespace lumora::testing
