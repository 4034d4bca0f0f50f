#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "platform/physics/BroadPhase.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsFixture.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/ShapeQueries.h"

namespace orvo::test {
namespace {

// A mixed scene: triggers with and without bodies, level geometry, solid bodies (dynamic and
// kinematic), colliders too large for the grid, and a pile of one layer that ignores itself.
class PairSearchTest : public PhysicsTest {
  public:
    std::vector<Collider*> colliders;

    void IgnoreLayers() {
        Physics::IgnoreLayerCollision(8, 8);
        Physics::IgnoreLayerCollision(9, 10);
        Physics::IgnoreLayerCollision(11, 11);
        Physics::IgnoreLayerCollision(8, 11);
    }

    GameObject& Make(int layer, Vector3 position) {
        std::string name = std::to_string(colliders.size());
        name.insert(name.begin(), 'C');
        GameObject& o = Place(name, position);
        o.layer = layer;
        Record(o);
        return o;
    }
    void Add(Collider& c) { colliders.push_back(&c); }

    void BuildScene(unsigned seed) {
        colliders.clear();
        IgnoreLayers();
        std::mt19937 random(seed);
        std::uniform_real_distribution<float> along(-10.0f, 10.0f);
        std::uniform_real_distribution<float> height(0.0f, 4.0f);
        std::uniform_real_distribution<float> extent(0.3f, 2.0f);
        std::uniform_int_distribution<int> layer(8, 11);
        std::uniform_int_distribution<int> kind(0, 6);
        for (int i = 0; i < 120; ++i) {
            GameObject& o = Make(layer(random), {along(random), height(random), along(random)});
            float e = extent(random);
            switch (kind(random)) {
                case 0:
                    Add(AddSphere(o, e * 0.5f, true));
                    break;
                case 1:
                    Add(AddBox(o, {e, e * 0.5f, e * 1.5f}, true));
                    break;
                case 2:
                    Add(AddBox(o, {e * 2, e, e}, false));  // level geometry
                    break;
                case 3: {
                    BoxCollider& zone = AddBox(o, {e, e, e}, true);
                    zone.isStatic = true;
                    Add(zone);
                    break;
                }
                case 4:
                    o.AddComponent<Rigidbody>().useGravity = false;
                    Add(AddSphere(o, e * 0.5f, false));
                    break;
                case 5: {
                    auto& body = o.AddComponent<Rigidbody>();
                    body.isKinematic = true;
                    Add(AddCapsule(o, e * 0.3f, e * 2, false));
                    break;
                }
                default:
                    o.AddComponent<Rigidbody>().useGravity = false;
                    Add(AddSphere(o, e * 0.5f, true));
                    break;
            }
        }
        // A pile on one point of a layer that does not meet itself, with a few others in it.
        for (int i = 0; i < 40; ++i) Add(AddSphere(Make(8, {2, 1, 2}), 0.5f, true));
        for (int i = 0; i < 3; ++i) Add(AddBox(Make(9, {2.2f, 1, 2}), {1, 1, 1}, true));
        // Too large for the grid: a moving trigger and a static one.
        Add(AddBox(Make(9, {0, 1, 0}), {120, 6, 120}, true));
        BoxCollider& region = AddBox(Make(10, {5, 1, 0}), {120, 6, 120}, true);
        region.isStatic = true;
        Add(region);
    }

    static std::string Entry(const Collider& self, const Collider& other) {
        std::string entry = self.gameObject().name;
        entry.append(".Enter(").append(other.gameObject().name).append(")");
        return entry;
    }
    // Every trigger entry the world should report, found by testing all pairs.
    Journal ExpectedEntries() const {
        Journal expected;
        for (size_t i = 0; i < colliders.size(); ++i) {
            for (size_t j = i + 1; j < colliders.size(); ++j) {
                const Collider& a = *colliders[i];
                const Collider& b = *colliders[j];
                if (!a.isTrigger && !b.isTrigger) continue;
                if (a.isLevelGeometry() && b.isLevelGeometry()) continue;
                if (Physics::GetIgnoreLayerCollision(a.gameObject().layer, b.gameObject().layer)) {
                    continue;
                }
                if (a.attachedRigidbody() && a.attachedRigidbody() == b.attachedRigidbody()) {
                    continue;
                }
                ColliderShape sa, sb;
                if (!a.BuildWorldShape(sa) || !b.BuildWorldShape(sb)) continue;
                if (!shape_queries::Overlaps(sa, sb)) continue;
                expected.push_back(Entry(a, b));
                expected.push_back(Entry(b, a));
            }
        }
        std::sort(expected.begin(), expected.end());
        return expected;
    }
};

TEST_F(PairSearchTest, FindsExactlyThePairsAnExhaustiveSearchFinds) {
    for (unsigned seed : {1u, 2u, 3u}) {
        SCOPED_TRACE(seed);
        Engine::Get().Reset();
        journal.clear();
        BuildScene(seed);
        Step();
        Journal entries = TakeSorted();
        EXPECT_GT(entries.size(), 40u);  // the scene does make pairs
        EXPECT_EQ(entries, ExpectedEntries());
    }
}

TEST_F(PairSearchTest, PairsComeInTheSameOrderOnEveryRun) {
    BuildScene(4);
    Step(2);
    Journal first = Take();
    Engine::Get().Reset();
    BuildScene(4);
    Step(2);
    EXPECT_EQ(Take(), first);
}

// A pile of one layer closing in on a ring of overlapping boxes of another, so dense that the
// ring's grid cells are crowded and are searched through their trees: centred inside a cell,
// on a cell edge and on a corner of eight cells.
TEST_F(PairSearchTest, APileInCrowdedCellsFindsExactlyTheExhaustivePairs) {
    const struct {
        const char* where;
        Vector3 centre;
    } cases[] = {{"inside a cell", {2, 1.5f, 2}},
                 {"on a cell edge", {4, 1.5f, 2}},
                 {"on a corner of eight cells", {4, 3, 4}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        Engine::Get().Reset();
        journal.clear();
        colliders.clear();
        IgnoreLayers();
        std::mt19937 random(11);
        std::uniform_real_distribution<float> near(-1.5f, 1.5f);
        for (int i = 0; i < 150; ++i) {
            Vector3 offset{near(random), near(random) * 0.3f, near(random)};
            Add(AddSphere(Make(8, c.centre + offset), 0.5f, true));
        }
        for (int i = 0; i < 120; ++i) {
            float angle = 6.2831853f * static_cast<float>(i) / 120.0f;
            Vector3 offset{std::cos(angle) * 2.5f, 0, std::sin(angle) * 2.5f};
            Add(AddBox(Make(9, c.centre + offset), {1.5f, 1, 1.5f}, true));
        }
        Step();
        Journal entries = TakeSorted();
        EXPECT_GT(entries.size(), 200u);
        EXPECT_EQ(entries, ExpectedEntries());
    }
}

TEST_F(PairSearchTest, LevelGeometryThatChangesLayerIsSeenOnItsNewLayer) {
    const struct {
        const char* what;
        bool levelIsTrigger;
    } cases[] = {{"solid level geometry", false}, {"static trigger", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Engine::Get().Reset();
        Physics::IgnoreLayerCollision(8, 12);
        GameObject& level = Place("Level", {0, 0, 0});
        level.layer = 12;
        AddBox(level, {4, 1, 4}, c.levelIsTrigger).isStatic = c.levelIsTrigger;
        Record(level);
        GameObject& probe = Place("Probe", {0, 0.5f, 0});
        probe.layer = 8;
        AddSphere(probe, 0.5f, true);
        Record(probe);
        Step();
        EXPECT_TRUE(Take().empty());
        level.layer = 0;
        Step();
        EXPECT_EQ(TakeSorted(), (Journal{"Level.Enter(Probe)", "Probe.Enter(Level)"}));
        level.layer = 12;
        Step();
        EXPECT_EQ(TakeSorted(), (Journal{"Level.Exit(Probe)", "Probe.Exit(Level)"}));
    }
}

// Level boxes of every size about the cell edges of the static grid (4 units): small ones inside
// a cell, ones across two, four or eight cells, one too large for the grid. A query box at each
// of a few places must list every level box it touches exactly once, the large one included.
TEST(StaticNeighbours, EachTouchingLevelBoxIsListedOnce) {
    struct Level {
        Vector3 center, half;
    };
    const Level level[] = {
        {{1, 1, 1}, {0.5f, 0.5f, 0.5f}},    // inside one cell
        {{4, 1, 1}, {1, 0.5f, 0.5f}},       // across two cells along x
        {{4, 1, 4}, {1, 0.5f, 1}},          // across four
        {{4, 4, 4}, {1, 1, 1}},             // across eight
        {{0, -0.5f, 0}, {30, 0.5f, 30}},    // a floor across many cells
        {{0, 0, 0}, {200, 0.1f, 200}},      // too large for the grid
        {{-9, 1, -9}, {0.5f, 0.5f, 0.5f}},  // far from every query
        {{3.9f, 3.9f, 3.9f}, {0.2f, 0.2f, 0.2f}},
    };
    const Vector3 axes[3] = {Vector3::right(), Vector3::up(), Vector3::forward()};
    std::vector<ColliderSlot> slots(std::size(level));
    for (size_t i = 0; i < slots.size(); ++i) {
        slots[i].id = static_cast<uint32_t>(i + 1);
        slots[i].valid = slots[i].isStatic = true;
        slots[i].shape.SetBox(level[i].center, axes, level[i].half);
    }
    BroadPhase broad;
    broad.RefreshStatic(slots);
    const struct {
        const char* what;
        Vector3 center, half;
    } queries[] = {
        {"at the corner of eight cells", {4, 4, 4}, {0.5f, 1, 0.5f}},
        {"inside one cell", {1, 1, 1}, {0.3f, 0.3f, 0.3f}},
        {"across a cell edge on the floor", {3.9f, 0.6f, 0.2f}, {0.5f, 1, 0.5f}},
        {"over most of the scene", {2, 2, 2}, {6, 3, 6}},
    };
    for (const auto& q : queries) {
        SCOPED_TRACE(q.what);
        Bounds b = Bounds::FromMinMax(q.center - q.half, q.center + q.half);
        std::vector<int> listed;
        broad.ForEachStaticNear(b, [&](int s) { listed.push_back(s); });
        // The one too large for the grid is handed over whatever the query.
        constexpr int kLarge = 5;
        std::vector<int> touching;
        for (int i = 0; i < static_cast<int>(slots.size()); ++i) {
            if (i == kLarge || slots[i].shape.bounds.Intersects(b)) touching.push_back(i);
        }
        std::sort(listed.begin(), listed.end());
        EXPECT_EQ(listed, touching);
    }
}

}  // namespace
}  // namespace orvo::test
