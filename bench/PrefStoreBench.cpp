// Loading a store of many entries, which must stay linear in their number:
// 80,000 entries once took seconds when every key was checked against all
// the others.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/PrefStore.h"

namespace lumora {
namespace {

std::string ManyEntries(int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += "int totalScore_key" + std::to_string(i) + " " + std::to_string(i) + "\n";
    return text + "end " + std::to_string(count) + "\n";
}

void BM_ParseStore(benchmark::State& state) {
    const std::string text = ManyEntries(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(PrefStore::Parse(text));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ParseStore)->RangeMultiplier(4)->Range(1250, 80000)->Complexity()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lumora
