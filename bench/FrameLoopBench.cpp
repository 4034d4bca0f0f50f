// One frame of the loop with many idle components and with many ticking ones; a steady-state
// frame must allocate nothing.
#include <benchmark/benchmark.h>

#include "bench/AllocationCounter.h"
#include "platform/core/Engine.h"
#include "platform/core/Time.h"

namespace orvo {
namespace {

struct Idle : Component {
    int value = 0;
};

struct Ticking : Component {
    float phase = 0.0f;
    int steps = 0;
    void Update() override { phase += Time::deltaTime(); }
    void FixedUpdate() override { ++steps; }
};

template <class T>
void Populate(int count) {
    Engine::Get().Reset();
    for (int i = 0; i < count; ++i) CreateGameObject("Object").AddComponent<T>();
    for (int i = 0; i < 3; ++i) Engine::Get().Frame(0.02);  // Start and first ticks done
}

template <class T>
void BM_Frame(benchmark::State& state) {
    Populate<T>(static_cast<int>(state.range(0)));
    uint64_t before = bench::AllocationCount();
    for (auto _ : state) Engine::Get().Frame(0.02);
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(bench::AllocationCount() - before) /
                           static_cast<double>(state.iterations()));
    state.counters["ns_per_component"] = benchmark::Counter(
        static_cast<double>(state.range(0)),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_Frame<Idle>)->Arg(10000);
BENCHMARK(BM_Frame<Ticking>)->Arg(1000)->Arg(10000);

}  // namespace
}  // namespace orvo

BENCHMARK_MAIN();
