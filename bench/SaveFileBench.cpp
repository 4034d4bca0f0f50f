// Cost of writing and reading the save record as a stream, by the number of stored ids, and of
// one crash-safe replacement of the file on disk.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

#include "Scripts/SaveFile.h"
#include "platform/serialization/DurableFile.h"

namespace {

orvo::SaveFile Record(int64_t ids) {
    orvo::SaveFile r;
    r.Playtime = 3600.5f;
    r.NumberOfRuns = 12;
    r.SkillUpgradeIDs.assign(static_cast<size_t>(ids), 101);
    r.UnlockIDs = {1, 2, 3};
    return r;
}

void BM_WriteStream(benchmark::State& state) {
    orvo::SaveFile r = Record(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(r.ToStream());
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_WriteStream)->Arg(0)->Arg(100)->Arg(10000);

void BM_ReadStream(benchmark::State& state) {
    std::vector<uint8_t> bytes = Record(state.range(0)).ToStream();
    orvo::SaveFile r;
    std::string error;
    for (auto _ : state) benchmark::DoNotOptimize(orvo::SaveFile::FromStream(bytes, r, error));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ReadStream)->Arg(0)->Arg(100)->Arg(10000);

// Dominated by the two flushes to the disk.
void BM_ReplaceFile(benchmark::State& state) {
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("orvo-save-bench-" + std::to_string(::getpid()));
    std::string path = (folder / "Orvo1.save").string();
    std::vector<uint8_t> bytes = Record(100).ToStream();
    std::string error;
    for (auto _ : state) benchmark::DoNotOptimize(orvo::DurableFile::Replace(path, bytes, error));
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_ReplaceFile)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
