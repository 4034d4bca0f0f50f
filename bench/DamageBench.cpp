// Resolving hits: one ApplyDamage of a hitbox runs TakeDamage on the victim with three upgrades
// owned on each side, a damage number taken from the pool and given back, a sound request and
// the log lines. Nothing may be allocated per hit once the pool is built.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "Scripts/Entity/DamageNumber.h"
#include "Scripts/Entity/Entity.h"
#include "Scripts/Entity/EntityHitbox.h"
#include "Scripts/Misc/DestroyAfterSeconds.h"
#include "Scripts/Singletons/AudioManager.h"
#include "Scripts/Singletons/GameManager.h"
#include "Scripts/Singletons/ObjectPool.h"
#include "Scripts/Singletons/PlayerData.h"
#include "Scripts/Singletons/UIManager.h"
#include "Scripts/Upgrades/Upgrade.h"
#include "bench/AllocationCounter.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/core/SceneManager.h"
#include "platform/core/TemplateLibrary.h"

namespace orvo {
namespace {

// A listing upgrade whose effect only counts.
class CountingUpgrade : public Upgrade {
  public:
    explicit CountingUpgrade(ProcType trigger) { ProcCondition = trigger; }
    void Apply(Entity& e) const override { AddToUpgradeList(e); }
    // Adds the stack count rather than one, so a proc with a stack of 3 raises the total by 3. The
    // method is const, which is why the total is mutable.
    void Proc(Entity&, int stack) const override { procs += stack; }
    void Unapply(Entity& e) const override { RemoveFromUpgradeList(e); }
    mutable long procs = 0;
};

// Remembers the last damage number handed out, so the loop can give it back as its timed
// return would.
struct LastNumber : Component {
    // One slot shared by every copy: if several numbers were enabled between two clears, only the
    // latest would be remembered.
    static inline GameObject* last = nullptr;
    void OnEnable() override { last = &gameObject(); }
};

// Owns the clip and the upgrades; the raw pointers refer to components that live on engine
// objects.
struct Scene {
    std::unique_ptr<AudioClip> clip;
    Entity* attacker = nullptr;
    Entity* victim = nullptr;
    EntityHitbox* hitbox = nullptr;
    std::vector<std::unique_ptr<CountingUpgrade>> upgrades;
};

// Must run before BuildPool, which reaches the pool through its instance. The attacker is a player
// entity placed on the services object itself.
void BuildServices(Scene& s) {
    GameObject& services = CreateGameObject("Services");
    AudioManager& audio = services.AddComponent<AudioManager>();
    services.AddComponent<ObjectPool>();
    services.AddComponent<UIManager>().menuState = MenuState::GAMEPLAY;
    services.AddComponent<GameManager>();
    PlayerData& data = services.AddComponent<PlayerData>();
    s.clip = std::make_unique<AudioClip>();
    // Silent samples, shared by all the sources below through a raw pointer while the scene keeps
    // ownership.
    s.clip->samples.assign(4410, 0.0f);
    for (int i = 0; i < 14; ++i) {
        AudioSource& src =
            CreateGameObject("SFX", &services.transform()).AddComponent<AudioSource>();
        src.clip = s.clip.get();
        audio.HardcodedSFX.emplace_back(src);
    }
    Entity& player = services.AddComponent<Entity>();
    player.Type = EntityType::Player;
    data.PlayerEntity = Ref<Entity>(player);
    s.attacker = &player;
}

void BuildPool() {
    Template number;
    number.name = "DamageNumber";
    number.build = [](GameObject& o) {
        Text& label = o.AddComponent<Text>();
        o.AddComponent<DamageNumber>(&label);
        o.AddComponent<DestroyAfterSeconds>(1.0f);
        o.AddComponent<LastNumber>();
    };
    ObjectPool& pool = *ObjectPool::instance();
    pool.objects.push_back(&TemplateLibrary::Register(std::move(number)));
    // Pairs by index with the template pushed just above, asking for 64 copies of it.
    pool.amountToBuffer.push_back(64);
    SceneManager::Register("Gameplay", [] {});
    SceneManager::LoadScene("Gameplay");
    // The pool's lists are filled before this frame runs. No later frame follows, so the
    // one-second timed return never comes due during the hits and the loop has to return labels
    // itself.
    Engine::Get().Frame(0.02);
}

void GiveUpgrades(Scene& s, Entity& e, std::initializer_list<Upgrade::ProcType> triggers) {
    for (Upgrade::ProcType t : triggers) {
        // Held by pointer so that an upgrade already applied keeps its address when the vector
        // grows.
        s.upgrades.push_back(std::make_unique<CountingUpgrade>(t));
        s.upgrades.back()->Apply(e);
    }
}

// Clears engine, scenes and templates first, so that each argument's run starts from the same
// state, and the fixed seed repeats the same random sequence.
void Build(Scene& s) {
    Engine::Get().Reset();
    SceneManager::Clear();
    TemplateLibrary::Clear();
    Random::InitState(1);
    BuildServices(s);
    BuildPool();

    GameObject& body = CreateGameObject("Enemy");
    s.victim = &body.AddComponent<Entity>();
    s.victim->Type = EntityType::Enemy;
    s.victim->EntityObject = Ref<GameObject>(body);
    s.victim->stats.InvincibleIncrease = -1.0f;  // every hit is accepted
    s.victim->stats.DodgeChance = 0.1f;
    s.attacker->stats.CritChance = 0.25f;

    using P = Upgrade::ProcType;
    GiveUpgrades(s, *s.attacker, {P::OnDealDamage, P::OnKill, P::OnAttack});
    // OnTakeDamage appears twice on purpose of load: two separate upgrade objects share that
    // trigger.
    GiveUpgrades(s, *s.victim, {P::OnTakeDamage, P::OnTimer, P::OnTakeDamage});

    GameObject& swing = CreateGameObject("Swing");
    s.hitbox = &swing.AddComponent<EntityHitbox>();
    s.hitbox->canHealAttacker = true;
    s.attacker->AssignHitboxes(swing);
}

// Argument 1: every damage number is out, so hits resolve without a label (the pool's share).
void BM_ApplyDamage(benchmark::State& state) {
    Scene s;
    Build(s);
    ObjectPool& pool = *ObjectPool::instance();
    if (state.range(0) == 1) {
        // Drains the pool until a pull returns null; the copies are never given back in this case.
        while (pool.PullObject("DamageNumber")) {
        }
    }
    // Read after building and draining, so setup allocations stay out of the figure.
    uint64_t before = bench::AllocationCount();
    for (auto _ : state) {
        // Refilled before each hit, otherwise damage would add up over the 100000 iterations.
        s.victim->stats.CurrentHP = 100.0f;
        // Cleared so that a hit which shows no label cannot return the previous one a second time.
        LastNumber::last = nullptr;
        s.hitbox->ApplyDamage(*s.victim);
        // Without this, the 64 copies would run out and the run would turn into the exhausted
        // case.
        if (LastNumber::last) pool.PoolObject(*LastNumber::last);
    }
    uint64_t allocations = bench::AllocationCount() - before;
    // An average: 50000 allocations over 100000 hits would show as 0.5.
    state.counters["allocs_per_hit"] =
        static_cast<double>(allocations) / static_cast<double>(state.iterations());
    state.counters["hits"] = static_cast<double>(state.iterations());
    state.SetItemsProcessed(state.iterations());
    benchmark::DoNotOptimize(s.upgrades.front()->procs);
}
BENCHMARK(BM_ApplyDamage)
    ->ArgName("labelsExhausted")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(100000)
    ->Unit(benchmark::kNanosecond);

}  // namespace
}  // namespace orvo

BENCHMARK_MAIN();
