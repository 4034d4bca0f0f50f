// The navigation layer under game load: building the walkable surface of a generated dungeon
// (15 rooms of 10 x 10 with props, walled in) and one frame of a crowd of agents chasing a
// moving target, the way the navigation enemies do.
#include <benchmark/benchmark.h>
#include <recastnavigation/DetourAlloc.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <random>
#include <vector>

#include "bench/AllocationCounter.h"
#include "platform/core/Engine.h"
#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/NavMeshWalkable.h"
#include "platform/navigation/NavigationWorld.h"
#include "platform/physics/BoxCollider.h"

namespace {

using namespace orvo;

constexpr int kRooms = 15;
constexpr float kRoomSize = 10.0f;

// Detour allocates with malloc through its own hook; count those too.
std::atomic<std::size_t> detourAllocations{0};
void* CountingDetourAlloc(size_t size, dtAllocHint) {
    detourAllocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size);
}
void DetourFree(void* p) {
    std::free(p);
}

struct Cell {
    int x, z;
    bool operator==(const Cell&) const = default;
};

bool Contains(const std::vector<Cell>& cells, Cell c) {
    for (const Cell& k : cells) {
        if (k == c) return true;
    }
    return false;
}

void Box(Vector3 center, Vector3 size, bool walkable) {
    GameObject& o = CreateGameObject(walkable ? "Floor" : "Block");
    o.transform().SetPosition(center);
    o.AddComponent<BoxCollider>().size = size;
    if (walkable) o.AddComponent<NavMeshWalkable>();
}

// Rooms grown one random neighbour at a time from (0, 0), each with a floor, two pillars and
// two crates, and a wall block on every free cell beside a room.
std::vector<Cell> BuildDungeon(unsigned seed) {
    Engine::Get().Reset();
    std::mt19937 random(seed);
    std::vector<Cell> cells{{0, 0}};
    const Cell steps[4] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    while (static_cast<int>(cells.size()) < kRooms) {
        std::vector<Cell> candidates;
        for (const Cell& c : cells) {
            for (const Cell& s : steps) {
                Cell n{c.x + s.x, c.z + s.z};
                if (!Contains(cells, n)) candidates.push_back(n);
            }
        }
        cells.push_back(candidates[random() % candidates.size()]);
    }
    std::uniform_real_distribution<float> inside(-3.5f, 3.5f);
    for (const Cell& c : cells) {
        Vector3 centre{c.x * kRoomSize, 0, c.z * kRoomSize};
        Box(centre + Vector3{0, -0.5f, 0}, {kRoomSize, 1, kRoomSize}, true);
        for (int i = 0; i < 2; ++i) {
            Box(centre + Vector3{inside(random), 1.5f, inside(random)}, {1, 3, 1}, false);
            Box(centre + Vector3{inside(random), 0.5f, inside(random)}, {1.2f, 1, 1.2f}, false);
        }
    }
    std::vector<Cell> border;
    for (const Cell& c : cells) {
        for (const Cell& s : steps) {
            Cell n{c.x + s.x, c.z + s.z};
            if (!Contains(cells, n) && !Contains(border, n)) border.push_back(n);
        }
    }
    for (const Cell& b : border) {
        Box({b.x * kRoomSize, 2.0f, b.z * kRoomSize}, {kRoomSize, 4, kRoomSize}, false);
    }
    return cells;
}

void BM_SurfaceBuild(benchmark::State& state) {
    BuildDungeon(7);
    for (auto _ : state) {
        bool built = NavMesh::BuildFromScene();
        benchmark::DoNotOptimize(built);
    }
    state.counters["polygons"] = NavigationWorld::Get().polygonCount();
    Engine::Get().Reset();
}

void BM_CrowdUpdate(benchmark::State& state) {
    const int agentCount = static_cast<int>(state.range(0));
    std::vector<Cell> rooms = BuildDungeon(7);
    NavMesh::BuildFromScene();
    std::mt19937 random(11);
    std::uniform_real_distribution<float> inside(-4.5f, 4.5f);
    std::vector<NavMeshAgent*> agents;
    while (static_cast<int>(agents.size()) < agentCount) {
        const Cell& room = rooms[random() % rooms.size()];
        Vector3 candidate{room.x * kRoomSize + inside(random), 0,
                          room.z * kRoomSize + inside(random)};
        NavMeshHit hit;
        if (!NavMesh::SamplePosition(candidate, hit, 2.0f, NavMesh::AllAreas)) continue;
        GameObject& o = CreateGameObject("Enemy");
        o.transform().SetPosition(hit.position);
        auto& agent = o.AddComponent<NavMeshAgent>();
        agent.speed = 3.0f + static_cast<float>(agents.size() % 5) * 0.3f;
        agents.push_back(&agent);
    }

    // Chase: one target walks from room to room and every agent looks it up again every half
    // second, so the whole crowd presses into the same room. Wander: each agent heads for a room
    // of its own and picks another every half second.
    const bool chase = state.range(1) == 0;
    constexpr float dt = 1.0f / 60.0f;
    constexpr int kRefreshFrames = 30;
    int frame = 0;
    size_t targetRoom = 0;
    Vector3 target{};
    NavigationWorld& world = NavigationWorld::Get();
    auto roomCentre = [&](size_t i) {
        return Vector3{rooms[i].x * kRoomSize, 0, rooms[i].z * kRoomSize};
    };
    auto runFrame = [&] {
        if (frame % 120 == 0) {
            targetRoom = (targetRoom + 1) % rooms.size();
            target = roomCentre(targetRoom);
        }
        for (size_t i = static_cast<size_t>(frame % kRefreshFrames); i < agents.size();
             i += kRefreshFrames) {
            agents[i]->SetDestination(chase ? target : roomCentre((i + frame) % rooms.size()));
        }
        world.LateFrame(dt);
        ++frame;
    };
    for (int i = 0; i < 300; ++i) runFrame();

    dtAllocSetCustom(CountingDetourAlloc, DetourFree);
    detourAllocations = 0;
    std::size_t allocations = 0;
    for (auto _ : state) {
        std::size_t before = bench::AllocationCount();
        runFrame();
        allocations += bench::AllocationCount() - before;
    }
    dtAllocSetCustom(nullptr, nullptr);
    const double frames = static_cast<double>(state.iterations());
    // How well the crowd flows: its mean speed, and how many agents stand deep inside another
    // (centres closer than one radius) or off the surface.
    int onSurface = 0;
    double speed = 0.0;
    int overlapping = 0;
    for (size_t i = 0; i < agents.size(); ++i) {
        NavMeshAgent& a = *agents[i];
        onSurface += a.isOnNavMesh();
        Vector3 v = a.velocity();
        speed += std::sqrt(v.x * v.x + v.z * v.z);
        Vector3 p = a.transform().position();
        for (size_t j = i + 1; j < agents.size(); ++j) {
            Vector3 q = agents[j]->transform().position();
            float dx = p.x - q.x, dz = p.z - q.z;
            if (dx * dx + dz * dz < a.radius * a.radius && std::fabs(p.y - q.y) < a.height) {
                ++overlapping;
            }
        }
    }
    state.counters["agents_on_surface"] = onSurface;
    state.counters["mean_speed"] = speed / static_cast<double>(agents.size());
    state.counters["deep_overlaps"] = overlapping;
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / frames;
    state.counters["detour_allocs_per_frame"] = static_cast<double>(detourAllocations) / frames;
    state.counters["time_per_agent"] = benchmark::Counter(
        agentCount, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    Engine::Get().Reset();
}

}  // namespace

BENCHMARK(BM_SurfaceBuild)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CrowdUpdate)
    ->ArgNames({"agents", "wander"})
    ->Args({500, 0})
    ->Args({500, 1})
    ->Args({1000, 0})
    ->Args({1000, 1})
    ->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
