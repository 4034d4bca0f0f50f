// The game's worst steady frame: the enemy budget's 501 enemies from the shipped roster (roaming
// swarmers and brutes, navigation stalkers and ghouls, each with its body, contact hitbox and,
// for the navigation kinds, its agent) pressing on a player who walks a slow circle on a floor
// with a navigation surface; 300 experience pickups drifting in; 100 player hitboxes circling the
// player and hitting whatever they touch. Each measured frame is one whole engine frame of 20 ms
// (starts, one physics tick with triggers and contact, every frame tick, delayed calls, the
// crowd), timed on its own so that the report shows the slow frames (p99) as well as the mean,
// with the heap allocations it made. The same at twice and four times the enemy count shows
// the growth.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <string>
#include <vector>

#include "Scripts/Enemies/Enemy.h"
#include "Scripts/Entity/CombatTags.h"
#include "Scripts/Entity/Entity.h"
#include "Scripts/Entity/EntityHitbox.h"
#include "Scripts/Player/SpawnPlayer.h"
#include "Scripts/Singletons/GameManager.h"
#include "Scripts/Singletons/ObjectPool.h"
#include "Scripts/Singletons/PlayerData.h"
#include "Scripts/Singletons/UIManager.h"
#include "authoring/content/ContentLibrary.h"
#include "authoring/content/GameContent.h"
#include "authoring/screens/ServiceBuilder.h"
#include "bench/AllocationCounter.h"
#include "bench/StepTimes.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/Layers.h"
#include "platform/core/SceneManager.h"
#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavMeshWalkable.h"
#include "platform/physics/BoxCollider.h"

namespace {

using namespace orvo;

constexpr double kFrame = 0.02;  // one physics tick per frame
constexpr int kWarmUpFrames = 500;
constexpr int kMeasuredFrames = 1000;
constexpr int kBudget = 501;
constexpr int kPickups = 300;
constexpr int kHitboxes = 100;
constexpr float kOrbitRadius = 2.5f;

// The share of each roster entry in the crowd (out of 20).
struct Share {
    const char* name;
    int parts;
};
constexpr Share kMix[] = {{"Skitter", 8}, {"Brute", 4}, {"Stalker", 5}, {"Ghoul", 3}};

Vector3 PlayerPosition() {
    return PlayerData::instance()->PlayerObject->transform().position();
}

// Walks the player's body round a circle of radius 6 by code.
class WalkInCircle : public Component {
  public:
    void FixedUpdate() override {
        time_ += 0.02f;
        transform().SetPosition(
            {std::cos(time_ * 0.3f) * 6.0f, 0.05f, std::sin(time_ * 0.3f) * 6.0f});
    }

  private:
    float time_ = 0.0f;
};

// The player's hitboxes, spread on a ring that turns round the player.
class Orbit : public Component {
  public:
    int index = 0;
    void FixedUpdate() override {
        time_ += 0.02f;
        float angle = time_ * 3.0f + 6.2831853f * static_cast<float>(index) / kHitboxes;
        transform().SetPosition(PlayerPosition() + Vector3{std::cos(angle) * kOrbitRadius, 0.9f,
                                                           std::sin(angle) * kOrbitRadius});
    }

  private:
    float time_ = 0.0f;
};

// Puts a pickup that reached the player back at the edge of its reach, so that 300 keep
// drifting (the player is not tagged for collection, which would level it up).
class KeepDrifting : public Component {
  public:
    int index = 0;
    void Update() override {
        Vector3 player = PlayerPosition();
        Vector3 at = transform().position();
        if (std::hypot(at.x - player.x, at.z - player.z) > 0.5f) return;
        float angle = static_cast<float>(++turns_ * 7 + index) * 0.7f;
        transform().SetPosition(player +
                                Vector3{std::cos(angle) * 2.9f, 0, std::sin(angle) * 2.9f});
    }

  private:
    int turns_ = 0;
};

void BuildArena() {
    GameObject& floor = CreateGameObject("Floor");
    floor.layer = Layers::kMouseRaycast;  // as the player's aim needs it
    floor.transform().SetPosition({0, -0.5f, 0});
    floor.AddComponent<BoxCollider>().size = {120, 1, 120};
    floor.AddComponent<NavMeshWalkable>();
    NavMesh::BuildFromScene();
    CreateGameObject("SpawnPlayer").AddComponent<SpawnPlayer>();
}

class Arena {
  public:
    explicit Arena(int enemies) {
        Engine::Get().Reset();
        SceneManager::Clear();
        Debug::SetEcho(false);
        GameContent::Load(GameContent::DefaultFolder());
        ServiceBuilder::Build(GameContent::runPanels());
        ScalePool(enemies);
        SceneManager::Register("Gameplay", &BuildArena);
        SceneManager::LoadScene("Gameplay");
        Engine::Get().Frame(kFrame);
        UIManager::instance()->menuState = MenuState::GAMEPLAY;
        Populate(enemies);
    }
    ~Arena() { Engine::Get().Reset(); }

    void Frame() { Engine::Get().Frame(kFrame); }
    int EnemiesOnScreen() const { return GameManager::instance()->EnemiesOnScreen; }

  private:
    // How many of the crowd come from entry `s` of the mix; the first takes the remainder.
    static int CountOf(const Share& s, int enemies) {
        if (&s != &kMix[0]) return enemies * s.parts / 20;
        int others = 0;
        for (const Share& o : kMix) others += &o == &kMix[0] ? 0 : enemies * o.parts / 20;
        return enemies - others;
    }
    // Enough copies of every roster entry of the mix for `enemies`, however many that is.
    static void ScalePool(int enemies) {
        ObjectPool& pool = *ObjectPool::instance();
        for (size_t i = 0; i < pool.objects.size(); ++i) {
            for (const Share& s : kMix) {
                if (pool.objects[i]->name != s.name) continue;
                if (i >= pool.amountToBuffer.size()) pool.amountToBuffer.resize(i + 1, 3);
                pool.amountToBuffer[i] = CountOf(s, enemies);
            }
        }
    }

    void Populate(int enemies) {
        PlayerData& data = *PlayerData::instance();
        Entity& player = *data.PlayerEntity;
        player.stats.MaxHP = player.stats.CurrentHP = 1e12f;  // survives the whole measure
        GameObject& body = *data.PlayerObject;
        body.tag = "Untagged";  // no collection: the pickups keep drifting
        body.AddComponent<WalkInCircle>();
        ObjectPool& pool = *ObjectPool::instance();
        int placed = 0;
        for (const Share& s : kMix) {
            for (int i = 0; i < CountOf(s, enemies); ++i, ++placed) {
                GameObject* o = pool.PullObject(s.name);
                if (!o) continue;
                float angle = static_cast<float>(placed) * 2.39996f;
                float r = 8.0f + static_cast<float>(placed % 12);
                o->transform().SetPosition({std::cos(angle) * r, 0, std::sin(angle) * r});
                Entity& e = *o->GetComponent<Entity>();
                e.stats.MaxHP = e.stats.CurrentHP = 1e12f;  // hit all the time, never killed
                o->GetComponent<Enemy>()->CullRange = 1000.0f;
            }
        }
        for (int i = 0; i < kPickups; ++i) {
            GameObject* gem = pool.PullObject("ExpShard");
            if (!gem) break;
            float angle = static_cast<float>(i) * 2.39996f;
            float r = 0.8f + 2.1f * static_cast<float>(i % 7) / 7.0f;
            gem->transform().SetPosition({6.0f + std::cos(angle) * r, 0, std::sin(angle) * r});
            gem->AddComponent<KeepDrifting>().index = i;
        }
        for (int i = 0; i < kHitboxes; ++i) {
            GameObject& o = CreateGameObject("Orbiter");
            o.tag = std::string(CombatTags::HitboxPlayer);
            BoxCollider& box = o.AddComponent<BoxCollider>();
            box.isTrigger = true;
            box.size = {1.5f, 1.0f, 1.5f};
            o.AddComponent<EntityHitbox>(&box).entity = Ref<Entity>(player);
            o.AddComponent<Orbit>().index = i;
        }
    }
};

void BM_CrowdFrame(benchmark::State& state) {
    const int enemies = kBudget * static_cast<int>(state.range(0));
    Arena arena(enemies);
    for (int i = 0; i < kWarmUpFrames; ++i) arena.Frame();
    bench::StepTimes times(kMeasuredFrames);
    std::size_t allocations = 0;
    for (auto _ : state) {
        std::size_t before = bench::AllocationCount();
        auto start = std::chrono::steady_clock::now();
        arena.Frame();
        auto end = std::chrono::steady_clock::now();
        allocations += bench::AllocationCount() - before;
        times.Add(std::chrono::duration<double, std::milli>(end - start).count());
    }
    state.counters["enemies"] = arena.EnemiesOnScreen();
    state.counters["us_per_enemy"] = times.Mean() * 1000.0 / enemies;
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / times.count();
    times.Report(state, "ms");
}

}  // namespace

BENCHMARK(BM_CrowdFrame)
    ->ArgName("budgets")
    ->Arg(1)
    ->Arg(2)
    ->Arg(4)
    ->Iterations(kMeasuredFrames)
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
