// The upgrade effects that run every frame or on every proc: orbitals circling the player,
// sigils shrinking, and an area upgrade placing its fan. None of them may allocate once the pool
// is built; the per-object frame cost is reported as items per second.
#include <benchmark/benchmark.h>

#include <string_view>

#include "Scripts/Entity/Entity.h"
#include "Scripts/Entity/EntityHitbox.h"
#include "Scripts/Player/Player.h"
#include "Scripts/Singletons/ObjectPool.h"
#include "Scripts/Singletons/PlayerData.h"
#include "Scripts/Singletons/UIManager.h"
#include "Scripts/Upgrades/AOE.h"
#include "Scripts/Upgrades/OrbitalObject.h"
#include "Scripts/Upgrades/SigilObject.h"
#include "bench/AllocationCounter.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/core/SceneManager.h"
#include "platform/core/TemplateLibrary.h"

namespace orvo {
namespace {

constexpr int kPooledPerKind = 512;

// Remembers the last three areas activated, so the loop can give a proc's fan back.
struct RecentAreas : Component {
    static inline GameObject* recent[3] = {};
    static inline int next = 0;
    void OnEnable() override { recent[next++ % 3] = &gameObject(); }
};

// The progression service with the player's entity and a body with a turned model, the menu
// state machine in gameplay, and a pool of orbitals, sigils and areas, each with a hitbox.
Entity& BuildWorld() {
    Engine::Get().Reset();
    SceneManager::Clear();
    TemplateLibrary::Clear();
    Debug::SetEcho(false);
    Random::InitState(7);
    GameObject& services = CreateGameObject("Services");
    services.AddComponent<UIManager>().menuState = MenuState::GAMEPLAY;
    ObjectPool& pool = services.AddComponent<ObjectPool>();
    PlayerData& data = services.AddComponent<PlayerData>();
    Entity& player = services.AddComponent<Entity>();
    player.Type = EntityType::Player;
    data.PlayerEntity = Ref<Entity>(player);

    const char* kinds[] = {"Orbital", "Sigil", "Area"};
    for (const char* name : kinds) {
        Template t;
        t.name = name;
        std::string_view kind = name;
        t.build = [kind](GameObject& o) {
            if (kind == "Orbital") o.AddComponent<OrbitalObject>().setRadius(2.0f);
            if (kind == "Sigil") o.AddComponent<SigilObject>();
            if (kind == "Area") o.AddComponent<RecentAreas>();
            o.AddComponent<EntityHitbox>();
        };
        pool.objects.push_back(&TemplateLibrary::Register(std::move(t)));
        pool.amountToBuffer.push_back(kPooledPerKind);
    }
    SceneManager::Register("Gameplay", [] {});
    SceneManager::LoadScene("Gameplay");
    Engine::Get().Frame(0.02);

    GameObject& body = CreateGameObject("PlayerBody");
    GameObject& model = CreateGameObject("Model", &body.transform());
    model.transform().SetLocalEulerAngles({0.0f, 35.0f, 0.0f});
    body.AddComponent<Player>().PlayerModel = Ref<GameObject>(model);
    return player;
}

// Pulls `state.range(0)` instances of `kind` and times whole frames with them out.
void MeasureFramesWith(benchmark::State& state, std::string_view kind) {
    BuildWorld();
    ObjectPool& pool = *ObjectPool::instance();
    for (int i = 0; i < state.range(0); ++i) {
        GameObject* granted = pool.PullObject(kind);
        if (kind == "Sigil") granted->transform().SetLocalScale(1e6f);  // outlasts the run
    }
    Engine::Get().Frame(0.02);
    uint64_t before = bench::AllocationCount();
    for (auto _ : state) Engine::Get().Frame(0.02);
    state.counters["allocs_per_frame"] = static_cast<double>(bench::AllocationCount() - before) /
                                         static_cast<double>(state.iterations());
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_OrbitalFrame(benchmark::State& state) {
    MeasureFramesWith(state, "Orbital");
}
BENCHMARK(BM_OrbitalFrame)->ArgName("orbitals")->Arg(16)->Arg(512)->Unit(benchmark::kMicrosecond);

void BM_SigilFrame(benchmark::State& state) {
    MeasureFramesWith(state, "Sigil");
}
BENCHMARK(BM_SigilFrame)->ArgName("sigils")->Arg(16)->Arg(512)->Unit(benchmark::kMicrosecond);

// One proc of a fan of three in front of the player's model, with the roll logged; the three
// areas go back to the pool after each proc.
void BM_AreaFanProc(benchmark::State& state) {
    Entity& player = BuildWorld();
    AOE::Settings settings;
    settings.EffectObject = TemplateLibrary::Find("Area");
    settings.UseRng = false;
    settings.UsePlayerRot = true;
    settings.rotateObjects = true;
    settings.EntityIsCenter = true;
    AOE fan(settings);
    fan.Cooldown = 1.0f;
    fan.Apply(player);
    ObjectPool& pool = *ObjectPool::instance();
    auto procAndGiveBack = [&] {
        fan.Proc(player, 3);
        for (GameObject* p : RecentAreas::recent) pool.PoolObject(*p);
    };
    procAndGiveBack();
    uint64_t before = bench::AllocationCount();
    for (auto _ : state) procAndGiveBack();
    state.counters["allocs_per_proc"] = static_cast<double>(bench::AllocationCount() - before) /
                                        static_cast<double>(state.iterations());
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_AreaFanProc)->Unit(benchmark::kNanosecond);

}  // namespace
}  // namespace orvo

BENCHMARK_MAIN();
