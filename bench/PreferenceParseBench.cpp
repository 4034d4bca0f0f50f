// Cost of reading a preference file by its lines: a whole, valid file of the game's own, and a
// hand-damaged one whose lines are all bad (each of them a skipped line and, past the first
// few, only a count).
#include <benchmark/benchmark.h>

#include <string>

#include "platform/prefs/PreferenceText.h"

namespace {

std::string ValidFile(int64_t lines) {
    std::string text = "# orvo preferences\n";
    for (int64_t i = 0; i < lines; ++i) text += "float\tKey" + std::to_string(i) + "\t0.5\n";
    return text;
}

std::string DamagedFile(int64_t lines) {
    std::string text;
    for (int64_t i = 0; i < lines; ++i) text += "int\tFPS\t1x\r\n";
    return text;
}

void BM_ParseValidLines(benchmark::State& state) {
    std::string text = ValidFile(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(orvo::PreferenceText::Parse(text));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ParseValidLines)->Arg(11)->Arg(10000);

void BM_ParseDamagedLines(benchmark::State& state) {
    std::string text = DamagedFile(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(orvo::PreferenceText::Parse(text));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ParseDamagedLines)->Arg(11)->Arg(200000);

}  // namespace

BENCHMARK_MAIN();
