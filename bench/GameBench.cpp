// A whole headless game per mode, played by the balance bot through the
// screen's input paths until the game is over (or 1000 moves), in CPU time.
#include <benchmark/benchmark.h>

#include "app/autoplay/Autoplay.h"
#include "game/state/Global.h"
#include "scenes/GameData.h"

namespace lumora {
namespace {

void BM_WholeGame(benchmark::State& state) {
    std::vector<std::string> errors;
    const GameData data = *GameData::Load(LUMORA_DATA_DIR, errors);
    AutoplayOptions options;
    options.games = 1;
    options.modes = {static_cast<int>(state.range(0))};
    options.maxMovesPerGame = 1000;
    std::int64_t moves = 0;
    for (auto _ : state) {
        const auto reports = Autoplay(data, options);
        moves += reports[0].moves.empty() ? 0 : reports[0].moves[0];
        ++options.seed;
    }
    state.counters["moves"] = benchmark::Counter(static_cast<double>(moves), benchmark::Counter::kAvgIterations);
    Global = GlobalState{};
}
BENCHMARK(BM_WholeGame)->DenseRange(1, 5)->Unit(benchmark::kMillisecond)->Iterations(3)->MeasureProcessCPUTime();

}  // namespace
}  // namespace lumora
