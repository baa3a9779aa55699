// The board rules' costs: a board build, the two searches, and one frame of
// every tile's dispatch at rest and during a cascade.
#include <benchmark/benchmark.h>

#include "BenchGame.h"
#include "game/tile/Tile.h"

namespace lumora {
namespace {

void BM_StartGame(benchmark::State& state) {
    BenchGame game;
    const int mode = static_cast<int>(state.range(0));
    for (auto _ : state) {
        game.Start(mode);
        game.engine.currentScene()->FreeRemoved();
    }
}
BENCHMARK(BM_StartGame)->DenseRange(1, 5)->Unit(benchmark::kMicrosecond);

void BM_CheckMatch(benchmark::State& state) {
    BenchGame game;
    game.Start(3);
    for (auto _ : state) benchmark::DoNotOptimize(game.board->CheckMatch());
}
BENCHMARK(BM_CheckMatch)->Unit(benchmark::kNanosecond);

void BM_CheckBoardForPossibleMove(benchmark::State& state) {
    BenchGame game;
    game.Start(3);
    for (auto _ : state) benchmark::DoNotOptimize(game.board->CheckBoardForPossibleMove());
}
BENCHMARK(BM_CheckBoardForPossibleMove)->Unit(benchmark::kNanosecond);

void BM_FrameAtRest(benchmark::State& state) {
    BenchGame game;
    game.Start(3);
    Global.isHintTimer = false;
    for (auto _ : state) game.session.RunFrame(1.0 / 60);
}
BENCHMARK(BM_FrameAtRest)->Unit(benchmark::kMicrosecond);

// Frames of a cascade: a column of three bursts, falls and refills, again
// and again. Timed over whole cascades, reported per frame.
void BM_FrameDuringCascade(benchmark::State& state) {
    BenchGame game;
    game.Start(3);
    std::int64_t frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        for (int y = 0; y < 3; ++y) Global.tileArray(2, y)->isReadyToDestroy = true;
        game.board->CheckBoardToDestroyTiles();
        state.ResumeTiming();
        for (int i = 0; i < 45; ++i) game.session.RunFrame(1.0 / 60);
        frames += 45;
    }
    state.counters["frames"] = benchmark::Counter(static_cast<double>(frames));
    state.SetItemsProcessed(frames);
}
BENCHMARK(BM_FrameDuringCascade)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace lumora
