// Handing out and taking back pooled instances: the cost per call must not depend on how many
// instances the pool holds, and nothing may be allocated once the pool is built.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "Scripts/Singletons/AudioManager.h"
#include "Scripts/Singletons/ObjectPool.h"
#include "bench/AllocationCounter.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/core/TemplateLibrary.h"

namespace orvo {
namespace {

struct Spinner : Component {
    float angle = 0.0f;
    void OnEnable() override { angle = 0.0f; }
    void Update() override { angle += 1.0f; }
};

// A pool of `templates` kinds with `perTemplate` instances each, built by a "Gameplay" load.
ObjectPool& BuildPool(int templates, int perTemplate) {
    Engine::Get().Reset();
    SceneManager::Clear();
    TemplateLibrary::Clear();
    GameObject& services = CreateGameObject("Services");
    services.AddComponent<AudioManager>();
    ObjectPool& pool = services.AddComponent<ObjectPool>();
    for (int i = 0; i < templates; ++i) {
        Template t;
        t.name = "Pooled" + std::to_string(i);
        t.build = [](GameObject& o) { o.AddComponent<Spinner>(); };
        pool.objects.push_back(&TemplateLibrary::Register(std::move(t)));
        pool.amountToBuffer.push_back(perTemplate);
    }
    SceneManager::Register("Gameplay", [] {});
    SceneManager::LoadScene("Gameplay");
    Engine::Get().Frame(0.02);
    return pool;
}

void BM_PullAndReturn(benchmark::State& state) {
    const int templates = 20;
    const int perTemplate = static_cast<int>(state.range(0)) / templates;
    ObjectPool& pool = BuildPool(templates, perTemplate);
    std::vector<std::string> names;
    for (int i = 0; i < templates; ++i) names.push_back("Pooled" + std::to_string(i));
    size_t k = 0;
    uint64_t before = bench::AllocationCount();
    for (auto _ : state) {
        const std::string& name = names[k++ % names.size()];
        GameObject* o = pool.PullObject(name);
        benchmark::DoNotOptimize(o);
        pool.PoolObject(*o);
    }
    state.counters["allocs_per_pair"] =
        benchmark::Counter(static_cast<double>(bench::AllocationCount() - before) /
                           static_cast<double>(state.iterations()));
    state.counters["instances"] = static_cast<double>(templates * perTemplate);
}
BENCHMARK(BM_PullAndReturn)->Arg(200)->Arg(2000)->Arg(8000);

}  // namespace
}  // namespace orvo

BENCHMARK_MAIN();
