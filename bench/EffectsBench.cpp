// The shipped effects in a busy fight: every frame a number of hit sparks and death bursts are
// pulled, tinted and animated until their timed return. A steady-state frame must allocate
// nothing, and the cost should grow with the number of live effects only.
#include <benchmark/benchmark.h>

#include "Scripts/Misc/DeathBurstOnDeath.h"
#include "Scripts/Misc/PooledEffect.h"
#include "authoring/content/GameContent.h"
#include "authoring/screens/ServiceBuilder.h"
#include "bench/AllocationCounter.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"

namespace orvo {
namespace {

void LoadShippedPool() {
    static bool loaded = false;
    if (!loaded) {
        GameContent::Load(GameContent::DefaultFolder());
        ServiceBuilder::Build(GameContent::runPanels());
        SceneManager::Register("Gameplay", [] {});
        loaded = true;
    }
    SceneManager::LoadScene("Gameplay");
    Engine::Get().Frame(1.0 / 60.0);
}

// range(0): sparks pulled per frame (a quarter as many bursts).
void BM_EffectsFrame(benchmark::State& state) {
    LoadShippedPool();
    const int sparks = static_cast<int>(state.range(0));
    int frame = 0;
    auto pullSome = [&] {
        for (int i = 0; i < sparks; ++i) {
            Vector3 at(static_cast<float>((frame * 7 + i) % 40), 1.0f, static_cast<float>(i % 40));
            if (PooledEffect* s = PooledEffect::Spawn("HitSpark", at)) s->Tint(Color::cyan());
            if (i % 4 == 0) {
                if (PooledEffect* b = PooledEffect::Spawn(DeathBurstOnDeath::kEffect, at)) {
                    b->Tint(Color::green());
                }
            }
        }
        Engine::Get().Frame(1.0 / 60.0);
        ++frame;
    };
    for (int i = 0; i < 120; ++i) pullSome();  // pools cycling, every effect shown at least once
    uint64_t before = bench::AllocationCount();
    for (auto _ : state) pullSome();
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(bench::AllocationCount() - before) /
                           static_cast<double>(state.iterations()));
}
BENCHMARK(BM_EffectsFrame)->Arg(0)->Arg(4)->Arg(16)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace orvo

BENCHMARK_MAIN();
