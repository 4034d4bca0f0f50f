// One physics step of a crowded arena: moving trigger spheres (projectiles moved by code),
// trigger boxes (enemy hitboxes) and static boxes (props), at 1x, 2x and 4x the base count on
// an area that grows with it, so that the density stays the same. Linear cost shows as a
// constant time per collider. Steady-state steps must not allocate.
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

#include "bench/AllocationCounter.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/SphereCollider.h"

namespace {

using namespace orvo;

constexpr int kSpheres = 500;
constexpr int kTriggerBoxes = 300;
constexpr int kStaticBoxes = 200;
constexpr float kBaseSide = 60.0f;

// Counts the trigger entries it is told about, like a hitbox reacting to hits.
class HitCounter : public Component {
  public:
    void OnTriggerEnter(Collider&) override { ++hits; }
    int hits = 0;
};

struct Projectile {
    Transform* transform;
    Vector3 velocity;
};

struct Arena {
    std::vector<Projectile> projectiles;
    float side = kBaseSide;

    void Move(float dt) {
        for (Projectile& p : projectiles) {
            Vector3 next = p.transform->localPosition() + p.velocity * dt;
            // Bounce off the arena's edges so the crowd stays together.
            if (next.x < 0.0f || next.x > side) p.velocity.x = -p.velocity.x;
            if (next.z < 0.0f || next.z > side) p.velocity.z = -p.velocity.z;
            p.transform->SetLocalPosition(p.transform->localPosition() + p.velocity * dt);
        }
    }
};

Arena BuildArena(int scale) {
    Engine::Get().Reset();
    Arena arena;
    arena.side = kBaseSide * std::sqrt(static_cast<float>(scale));
    std::mt19937 random(42);
    std::uniform_real_distribution<float> along(0.0f, arena.side);
    std::uniform_real_distribution<float> heading(0.0f, 6.2831853f);
    for (int i = 0; i < kStaticBoxes * scale; ++i) {
        GameObject& o = CreateGameObject("Prop");
        o.transform().SetPosition({along(random), 1.0f, along(random)});
        o.AddComponent<BoxCollider>().size = {2, 2, 2};
    }
    for (int i = 0; i < kTriggerBoxes * scale; ++i) {
        GameObject& o = CreateGameObject("Enemy");
        o.transform().SetPosition({along(random), 0.5f, along(random)});
        o.AddComponent<BoxCollider>().isTrigger = true;
        o.AddComponent<HitCounter>();
    }
    for (int i = 0; i < kSpheres * scale; ++i) {
        GameObject& o = CreateGameObject("Bullet");
        o.transform().SetPosition({along(random), 0.5f, along(random)});
        auto& sphere = o.AddComponent<SphereCollider>();
        sphere.radius = 0.3f;
        sphere.isTrigger = true;
        float a = heading(random);
        arena.projectiles.push_back(
            {&o.transform(), {std::cos(a) * 10.0f, 0, std::sin(a) * 10.0f}});
    }
    return arena;
}

void BM_PhysicsStep(benchmark::State& state) {
    const int scale = static_cast<int>(state.range(0));
    Arena arena = BuildArena(scale);
    PhysicsWorld& world = PhysicsWorld::Get();
    constexpr float dt = 0.02f;
    // Warm up: the first steps size the pair tables and grids. Later steps allocate only when
    // the crowd reaches a size it never had before.
    for (int i = 0; i < 250; ++i) {
        arena.Move(dt);
        world.FixedStep(dt);
    }
    size_t pairs = 0;
    std::size_t allocations = 0;
    for (auto _ : state) {
        arena.Move(dt);
        std::size_t before = bench::AllocationCount();
        world.FixedStep(dt);
        allocations += bench::AllocationCount() - before;
        pairs += world.triggerPairCount();
    }
    const double colliders = static_cast<double>(world.colliderCount());
    const double steps = static_cast<double>(state.iterations());
    state.counters["colliders"] = colliders;
    state.counters["pairs_per_step"] = static_cast<double>(pairs) / steps;
    state.counters["allocs_per_step"] = static_cast<double>(allocations) / steps;
    state.counters["time_per_collider"] = benchmark::Counter(
        colliders, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    Engine::Get().Reset();
}

// Pooled objects come and go all the time: every step a fifth of the projectiles is returned to
// the pool (deactivated) and as many are pulled again (activated inside the crowd), then the
// world steps. Registering and unregistering must not allocate either.
void BM_PooledChurn(benchmark::State& state) {
    Arena arena = BuildArena(1);
    PhysicsWorld& world = PhysicsWorld::Get();
    constexpr float dt = 0.02f;
    const size_t churn = arena.projectiles.size() / 5;
    size_t next = 0;
    auto cycle = [&] {
        for (size_t i = 0; i < churn; ++i) {
            GameObject& o =
                arena.projectiles[(next + i) % arena.projectiles.size()].transform->gameObject();
            o.SetActive(false);
            o.SetActive(true);
        }
        next += churn;
        arena.Move(dt);
        world.FixedStep(dt);
    };
    for (int i = 0; i < 250; ++i) cycle();
    std::size_t allocations = 0;
    for (auto _ : state) {
        std::size_t before = bench::AllocationCount();
        cycle();
        allocations += bench::AllocationCount() - before;
    }
    const double steps = static_cast<double>(state.iterations());
    state.counters["recycled_per_step"] = static_cast<double>(churn);
    state.counters["allocs_per_step"] = static_cast<double>(allocations) / steps;
    Engine::Get().Reset();
}

}  // namespace

BENCHMARK(BM_PhysicsStep)->Arg(1)->Arg(2)->Arg(4)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PooledChurn)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
