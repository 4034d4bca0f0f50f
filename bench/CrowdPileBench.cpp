// The physics step under the game's enemy crowd. Walkers (enemy trigger spheres moved by code)
// head straight for a player who walks a circle, pile up on it and are put back on a ring when
// they fall too far behind; orbiting hitboxes circle the player; pickups lie about and drift to
// the player once it comes near. The layer matrix lets walkers meet only the orbiting boxes and
// the pickups meet nothing, so almost every pair of touching bounds in the pile is one the
// broad phase should never have to look at. Each step is timed on its own, so that the report
// shows the slow steps (p99) as well as the mean.
//
// The same crowd from its first step: the walkers set out from the ring, close in and end in one
// pile that the hitboxes circle and the pickups drift through, and the walkers meet both. Each
// phase (spread out, closing in, piled) is reported on its own, so that a search whose cost
// grows with the density of the pile shows in the piled phase.
//
// A second workload: solid bodies converging on one point, the way enemies with a rigid body
// close in on the player, so that contact between bodies has to hold them apart in a jam.
#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <cmath>
#include <ctime>
#include <map>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "bench/AllocationCounter.h"
#include "bench/StepTimes.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

namespace {

using namespace orvo;

constexpr float kStep = 0.02f;
constexpr int kWarmUpSteps = 250;
constexpr int kMeasuredSteps = 1000;

constexpr int kWalkerLayer = 8;
constexpr int kOrbitLayer = 9;
constexpr int kPickupLayer = 10;

constexpr float kRespawnRing = 14.5f;
constexpr float kLeashDistance = 20.0f;
constexpr float kOrbitRadius = 2.5f;
constexpr float kPickupReach = 3.0f;

// One physics step's wall time, the time the thread spent on it (on a shared machine the wall
// time also holds the moments when another process had the core) and its allocations.
struct TimedStep {
    double wallMicros = 0.0;
    double cpuMicros = 0.0;
    std::size_t allocations = 0;
};

double ThreadMicros() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) * 1e-3;
}

template <class Fn>
TimedStep MeasureStep(Fn&& step) {
    TimedStep timed;
    const double cpuStart = ThreadMicros();
    auto start = std::chrono::steady_clock::now();
    std::size_t before = bench::AllocationCount();
    step();
    timed.allocations = bench::AllocationCount() - before;
    auto end = std::chrono::steady_clock::now();
    timed.cpuMicros = ThreadMicros() - cpuStart;
    timed.wallMicros = std::chrono::duration<double, std::micro>(end - start).count();
    return timed;
}

// Per-step times and what the world reports, summed over the measured steps.
class StepRecorder {
  public:
    StepRecorder() : times_(kMeasuredSteps * 4), cpuTimes_(kMeasuredSteps * 4) {}

    template <class Fn>
    void Measure(Fn&& step) {
        Add(MeasureStep(step));
    }

    // A step just measured, with what the world reports about it.
    void Add(const TimedStep& step) {
        times_.Add(step.wallMicros);
        cpuTimes_.Add(step.cpuMicros);
        allocations_ += step.allocations;
        PhysicsWorld& world = PhysicsWorld::Get();
        pairsTested_ += static_cast<double>(world.pairsTested());
        pairsFound_ += static_cast<double>(world.pairsFound());
        triggerPairs_ += static_cast<double>(world.triggerPairCount());
    }

    // Counters named <prefix><name>. The entries scanned are the bounds tests of the pair
    // searches: cell entries and tree branches looked at. The pairs found are those of touching
    // bounds that the searches handed over.
    void Report(benchmark::State& state, double items, const std::string& prefix = "") {
        const double steps = times_.count();
        if (steps == 0.0) return;
        state.counters[prefix + "steps"] = steps;
        state.counters[prefix + "us_per_item"] = times_.Mean() / items;
        state.counters[prefix + "entries_scanned_per_step"] = pairsTested_ / steps;
        state.counters[prefix + "pairs_found_per_step"] = pairsFound_ / steps;
        state.counters[prefix + "trigger_pairs_per_step"] = triggerPairs_ / steps;
        state.counters[prefix + "allocs_per_step"] = static_cast<double>(allocations_) / steps;
        times_.Report(state, "us", prefix);
        cpuTimes_.Report(state, "cpu_us", prefix);
    }

  private:
    bench::StepTimes times_;
    bench::StepTimes cpuTimes_;
    std::size_t allocations_ = 0;
    double pairsTested_ = 0.0;
    double pairsFound_ = 0.0;
    double triggerPairs_ = 0.0;
};

void MeetOnly(int layer, std::initializer_list<int> others) {
    LayerMatrix& m = PhysicsWorld::Get().layers();
    for (int l = 0; l < Layers::kCount; ++l) m.SetIgnored(layer, l, true);
    for (int o : others) m.SetIgnored(layer, o, false);
}

struct Walker {
    Transform* transform;
    float speed;
};

struct Pickup {
    Transform* transform;
};

class CrowdArena {
  public:
    // With `walkersMeetPickups` the pickups meet the walkers (and nothing else) too.
    CrowdArena(int walkers, bool withOthers, bool walkersMeetPickups = false) : random_(42) {
        Engine::Get().Reset();
        if (walkersMeetPickups) {
            MeetOnly(kWalkerLayer, {kOrbitLayer, kPickupLayer});
            MeetOnly(kPickupLayer, {kWalkerLayer});
        } else {
            MeetOnly(kWalkerLayer, {kOrbitLayer});
            MeetOnly(kPickupLayer, {});
        }
        MeetOnly(kOrbitLayer, {kWalkerLayer});
        std::uniform_real_distribution<float> spread(-0.2f, 0.2f);
        for (int i = 0; i < walkers; ++i) {
            GameObject& o = CreateGameObject("Walker");
            o.layer = kWalkerLayer;
            auto& sphere = o.AddComponent<SphereCollider>();
            sphere.radius = 0.5f;
            sphere.isTrigger = true;
            walkers_.push_back({&o.transform(), 3.0f * (1.0f + spread(random_))});
            Respawn(walkers_.back());
        }
        if (!withOthers) return;
        for (int i = 0; i < 100; ++i) {
            GameObject& o = CreateGameObject("Orbit");
            o.layer = kOrbitLayer;
            auto& box = o.AddComponent<BoxCollider>();
            box.size = {1.5f, 1.0f, 1.5f};
            box.isTrigger = true;
            orbits_.push_back(&o.transform());
        }
        for (int i = 0; i < 300; ++i) {
            GameObject& o = CreateGameObject("Pickup");
            o.layer = kPickupLayer;
            auto& sphere = o.AddComponent<SphereCollider>();
            sphere.radius = 0.25f;
            sphere.isTrigger = true;
            pickups_.push_back({&o.transform()});
            Scatter(pickups_.back());
        }
    }
    ~CrowdArena() { Engine::Get().Reset(); }

    // Everything the game's scripts would do in one tick, then the physics step (measured).
    template <class Measure>
    void Tick(Measure&& measure) {
        time_ += kStep;
        player_ = {std::cos(time_ * 0.3f) * 6.0f, 1.0f, std::sin(time_ * 0.3f) * 6.0f};
        for (Walker& w : walkers_) MoveWalker(w);
        for (size_t i = 0; i < orbits_.size(); ++i) {
            float angle = time_ * 3.0f +
                          6.2831853f * static_cast<float>(i) / static_cast<float>(orbits_.size());
            orbits_[i]->SetPosition(player_ + Vector3{std::cos(angle) * kOrbitRadius, 0,
                                                      std::sin(angle) * kOrbitRadius});
        }
        for (Pickup& p : pickups_) MovePickup(p);
        measure([] { PhysicsWorld::Get().FixedStep(kStep); });
    }

    // The share of walkers that have reached the player.
    double ArrivedShare() const {
        int arrived = 0;
        for (const Walker& w : walkers_) {
            if (Vector3::Distance(w.transform->position(), player_) < 1.0f) ++arrived;
        }
        return static_cast<double>(arrived) / static_cast<double>(walkers_.size());
    }
    // True while every walker is still outside the circle of the hitboxes.
    bool AllOutsideOrbits() const {
        const float clear = kOrbitRadius + 1.5f;
        for (const Walker& w : walkers_) {
            if (Vector3::Distance(w.transform->position(), player_) < clear) return false;
        }
        return true;
    }
    // The most walkers whose centres lie in one cell of the physics grid.
    int MostInOneCell() const {
        const float edge = PhysicsWorld::Get().cellSize();
        std::map<std::tuple<int, int, int>, int> cells;
        int most = 0;
        for (const Walker& w : walkers_) {
            Vector3 p = w.transform->position() / edge;
            auto cell = std::make_tuple(static_cast<int>(std::floor(p.x)),
                                        static_cast<int>(std::floor(p.y)),
                                        static_cast<int>(std::floor(p.z)));
            most = std::max(most, ++cells[cell]);
        }
        return most;
    }

  private:
    void Respawn(Walker& w) {
        std::uniform_real_distribution<float> heading(0.0f, 6.2831853f);
        float a = heading(random_);
        w.transform->SetPosition(
            player_ + Vector3{std::cos(a) * kRespawnRing, 0, std::sin(a) * kRespawnRing});
    }
    void MoveWalker(Walker& w) {
        Vector3 p = w.transform->position();
        Vector3 to = player_ - p;
        float distance = to.magnitude();
        if (distance > kLeashDistance) {
            Respawn(w);
            return;
        }
        float reach = w.speed * kStep;
        w.transform->SetPosition(distance <= reach ? player_ : p + to * (reach / distance));
    }
    void Scatter(Pickup& p) {
        std::uniform_real_distribution<float> along(-20.0f, 20.0f);
        p.transform->SetPosition({along(random_), 0.25f, along(random_)});
    }
    void MovePickup(Pickup& p) {
        Vector3 at = p.transform->position();
        Vector3 to = Vector3{player_.x, 0.25f, player_.z} - at;
        float distance = to.magnitude();
        if (distance > kPickupReach) return;
        if (distance < 0.3f) {
            Scatter(p);  // collected; another one lies somewhere else
            return;
        }
        p.transform->SetPosition(at + to * (6.0f * kStep / distance));
    }

    std::mt19937 random_;
    std::vector<Walker> walkers_;
    std::vector<Transform*> orbits_;
    std::vector<Pickup> pickups_;
    Vector3 player_{6.0f, 1.0f, 0.0f};
    float time_ = 0.0f;
};

void BM_CrowdPile(benchmark::State& state) {
    const int walkers = static_cast<int>(state.range(0));
    const bool withOthers = state.range(1) != 0;
    CrowdArena arena(walkers, withOthers);
    auto unmeasured = [](auto&& step) { step(); };
    for (int i = 0; i < kWarmUpSteps; ++i) arena.Tick(unmeasured);
    StepRecorder recorder;
    for (auto _ : state) {
        arena.Tick([&](auto&& step) { recorder.Measure(step); });
    }
    recorder.Report(state, walkers);
}

// The crowd from its first step to its thousandth, each step reported with its phase: spread
// out while every walker is still outside the hitboxes' circle, piled once every walker has
// reached the player, closing in between. The first step sets the world up; its allocations
// are reported apart.
void BM_CrowdPilePhases(benchmark::State& state) {
    const int walkers = static_cast<int>(state.range(0));
    CrowdArena arena(walkers, true, true);
    enum Phase { kSpread, kClosing, kPiled, kPhaseCount };
    const std::array<std::string, kPhaseCount> names{"spread_", "closing_", "piled_"};
    std::array<StepRecorder, kPhaseCount> phases;
    StepRecorder whole;
    std::size_t firstStepAllocations = 0;
    int step = 0;
    for (auto _ : state) {
        TimedStep timed;
        arena.Tick([&](auto&& physicsStep) { timed = MeasureStep(physicsStep); });
        state.PauseTiming();
        if (step++ == 0) {
            firstStepAllocations = timed.allocations;
        } else {
            const Phase phase = arena.AllOutsideOrbits()      ? kSpread
                                : arena.ArrivedShare() == 1.0 ? kPiled
                                                              : kClosing;
            phases[phase].Add(timed);
            whole.Add(timed);
        }
        state.ResumeTiming();
    }
    whole.Report(state, walkers);
    for (int p = 0; p < kPhaseCount; ++p) phases[p].Report(state, walkers, names[p]);
    state.counters["first_step_allocs"] = static_cast<double>(firstStepAllocations);
    state.counters["most_in_one_cell"] = arena.MostInOneCell();
}

// Solid spheres on a floor, each tick moved by code a little toward the centre with their
// horizontal velocity cancelled (the roaming enemies' way), falling under gravity. With
// hurtboxes, each also carries the trigger volume that enemies are hit through, on a layer that
// meets only the player's hitboxes (none here), as the game's enemies do.
void BM_SolidJam(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const bool hurtboxes = state.range(1) != 0;
    Engine::Get().Reset();
    MeetOnly(kWalkerLayer, {kOrbitLayer});
    GameObject& floor = CreateGameObject("Floor");
    floor.transform().SetPosition({0, -0.5f, 0});
    floor.AddComponent<BoxCollider>().size = {100, 1, 100};
    std::mt19937 random(7);
    std::uniform_real_distribution<float> heading(0.0f, 6.2831853f);
    std::uniform_real_distribution<float> ring(10.0f, 20.0f);
    std::vector<Rigidbody*> bodies;
    for (int i = 0; i < count; ++i) {
        GameObject& o = CreateGameObject("Body");
        float a = heading(random), r = ring(random);
        o.transform().SetPosition({std::cos(a) * r, 0.5f, std::sin(a) * r});
        o.AddComponent<SphereCollider>().radius = 0.5f;
        bodies.push_back(&o.AddComponent<Rigidbody>());
        if (!hurtboxes) continue;
        GameObject& hurtbox = CreateGameObject("Hurtbox", &o.transform());
        hurtbox.layer = kWalkerLayer;
        auto& trigger = hurtbox.AddComponent<SphereCollider>();
        trigger.radius = 0.6f;
        trigger.isTrigger = true;
    }
    auto tick = [&](auto&& measure) {
        for (Rigidbody* body : bodies) {
            Transform& t = body->transform();
            Vector3 p = t.position();
            Vector3 to{-p.x, 0, -p.z};
            float distance = to.magnitude();
            float reach = 3.0f * kStep;
            t.SetPosition(distance <= reach ? Vector3{0, p.y, 0} : p + to * (reach / distance));
            body->SetVelocity({0, body->velocity().y, 0});
        }
        measure([] { PhysicsWorld::Get().FixedStep(kStep); });
    };
    auto unmeasured = [](auto&& step) { step(); };
    for (int i = 0; i < 500; ++i) tick(unmeasured);  // ten seconds: everyone has arrived
    StepRecorder recorder;
    for (auto _ : state) {
        tick([&](auto&& step) { recorder.Measure(step); });
    }
    recorder.Report(state, count);
    // How close the two nearest centres came: a jam keeps them about a diameter apart. And how
    // many pairs sink into each other by more than a fifth of a diameter, the jam as a whole.
    float nearest = INFINITY;
    int deep = 0;
    for (size_t i = 0; i < bodies.size(); ++i) {
        for (size_t j = i + 1; j < bodies.size(); ++j) {
            float d = Vector3::Distance(bodies[i]->transform().position(),
                                        bodies[j]->transform().position());
            nearest = std::fmin(nearest, d);
            if (d < 0.8f) ++deep;
        }
    }
    state.counters["nearest_centres"] = nearest;
    state.counters["deep_overlaps"] = deep;
    Engine::Get().Reset();
}

}  // namespace

BENCHMARK(BM_CrowdPile)
    ->ArgNames({"walkers", "others"})
    ->Args({501, 1})
    ->Args({501, 0})
    ->Args({5010, 1})
    ->Args({5010, 0})
    ->Iterations(kMeasuredSteps)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CrowdPilePhases)
    ->ArgNames({"walkers"})
    ->Arg(501)
    ->Arg(5010)
    ->Iterations(kMeasuredSteps)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SolidJam)
    ->ArgNames({"bodies", "hurtboxes"})
    ->Args({500, 0})
    ->Args({500, 1})
    ->Iterations(kMeasuredSteps)
    ->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
