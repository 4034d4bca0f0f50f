/*
 * Builds walkable surfaces from boxes in the scene and probes them with point queries. A probe
 * gives a source point and a search distance, and succeeds when the surface comes within that
 * distance; the tests choose both so that a wrong surface changes the answer. Each test sets up
 * its own scene and must build before it can find anything. Later builds replace the surface of
 * earlier ones, and several tests rely on this.
 */
#include <gtest/gtest.h>

#include "platform/navigation/NavMeshSurface.h"
#include "platform/navigation/NavigationFixture.h"
#include "platform/navigation/NavigationWorld.h"

namespace orvo::test {
namespace {

// Adds nothing to the fixture, so a test starts with neither floors nor a surface, and can check
// what happens before a build.
class NavMeshBuildTest : public NavigationTest {};

TEST_F(NavMeshBuildTest, NearestPointIsFoundOnlyWithinTheWindow) {
    MakeLayout();
    ASSERT_TRUE(NavMesh::BuildFromScene());
    // Where the surface ends toward the west: the floor edge pulled in by the agent radius.
    NavMeshHit edge;
    // The wide window finds the west edge from outside. The cases below are laid out from the
    // measured edge, since its exact place depends on the build settings.
    ASSERT_TRUE(NavMesh::SamplePosition({-5, 0, 5}, edge, 100.0f, NavMesh::AllAreas));
    float edgeX = edge.position.x;
    EXPECT_GT(edgeX, 0.3f);
    EXPECT_LT(edgeX, 1.0f);

    // All cases search 2.0 around the source. 1.9 and 2.1 beyond the edge lie just either side of
    // that limit; the point inside the wall still reaches the floor beside it.
    const struct {
        const char* what;
        Vector3 source;
        bool found;
    } cases[] = {
        {"on the floor", {5, 0, 5}, true},
        {"a unit above the floor", {5, 1, 5}, true},
        {"1.9 beyond the edge", {edgeX - 1.9f, 0, 5}, true},
        {"2.1 beyond the edge", {edgeX - 2.1f, 0, 5}, false},
        {"3 below the floor", {5, -3, 5}, false},
        {"inside the wall", {10, 0, 5}, true},
        {"far away", {100, 0, 100}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        NavMeshHit hit;
        bool found = NavMesh::SamplePosition(c.source, hit, 2.0f, NavMesh::AllAreas);
        EXPECT_EQ(found, c.found);
        EXPECT_EQ(hit.hit, c.found);
        // After a miss, only the hit flag is checked.
        if (!found) continue;
        EXPECT_LE(hit.distance, 2.0f);
        // The distance counts height too: from a unit above the floor it comes to about 1.
        EXPECT_NEAR(hit.distance, Vector3::Distance(hit.position, c.source), 1e-4f);
        EXPECT_NEAR(hit.position.y, 0.0f, 0.02f);
    }
}

TEST_F(NavMeshBuildTest, WallAndPropsCutTheSurface) {
    MakeLayout();
    // Covers x 4 .. 6 and z 14 .. 16. It is not marked walkable, yet it still cuts a hole in the
    // floor it stands on.
    Box("Crate", {5, 0.5f, 15}, {2, 1, 2}, false);
    ASSERT_TRUE(NavMesh::BuildFromScene());
    NavMeshHit hit;
    ASSERT_TRUE(NavMesh::SamplePosition({10, 0, 5}, hit, 2.0f, NavMesh::AllAreas));
    EXPECT_TRUE(hit.position.x < 9.5f || hit.position.x > 10.5f);  // beside the wall, not on it
    // The crate's sides are 1 away from its centre, out of reach of a 0.5 window.
    EXPECT_FALSE(NavMesh::SamplePosition({5, 0, 15}, hit, 0.5f, NavMesh::AllAreas));
    EXPECT_TRUE(NavMesh::SamplePosition({5, 0, 18}, hit, 0.5f, NavMesh::AllAreas));
    // The top of the wall is not a floor.
    EXPECT_FALSE(NavMesh::SamplePosition({10, 3, 5}, hit, 0.4f, NavMesh::AllAreas));
}

TEST_F(NavMeshBuildTest, OnlyMarkedActiveFloorsAreWalkable) {
    Box("Unmarked", {5, -0.5f, 5}, {10, 1, 10}, false);
    // Without a walkable floor the build reports failure and leaves no surface.
    EXPECT_FALSE(NavMesh::BuildFromScene());
    EXPECT_FALSE(NavMesh::isBuilt());
    // Far from the unmarked box, so that a hit near x = 5 could not come from this floor.
    GameObject& marked = Box("Marked", {30, -0.5f, 5}, {10, 1, 10}, true);
    marked.SetActive(false);
    EXPECT_FALSE(NavMesh::BuildFromScene());
    marked.SetActive(true);
    EXPECT_TRUE(NavMesh::BuildFromScene());
    NavMeshHit hit;
    EXPECT_FALSE(NavMesh::SamplePosition({5, 0, 5}, hit, 1.0f, NavMesh::AllAreas));
    EXPECT_TRUE(NavMesh::SamplePosition({30, 0, 5}, hit, 1.0f, NavMesh::AllAreas));
}

TEST_F(NavMeshBuildTest, TurnedRoomsAreWalkableWhereTheyLie) {
    GameObject& room = Box("Room", {0, -0.5f, 0}, {10, 1, 4}, true);
    room.transform().SetEulerAngles({0, 90, 0});  // now 4 wide along x, 10 along z
    ASSERT_TRUE(NavMesh::BuildFromScene());
    NavMeshHit hit;
    // Unturned, the room would end at z = 2, so this point is found only if the build follows the
    // rotation.
    EXPECT_TRUE(NavMesh::SamplePosition({0, 0, 4}, hit, 0.3f, NavMesh::AllAreas));
    // Unturned, the room would reach x = 5. Turned, it ends at x = 2, which is 2 away and outside
    // the window of 1.
    EXPECT_FALSE(NavMesh::SamplePosition({4, 0, 0}, hit, 1.0f, NavMesh::AllAreas));
}

TEST_F(NavMeshBuildTest, QueriesWithoutASurfaceOrAreasFindNothing) {
    NavMeshHit hit;
    EXPECT_FALSE(NavMesh::SamplePosition({0, 0, 0}, hit, 10.0f, NavMesh::AllAreas));
    MakeLayout();
    ASSERT_TRUE(NavMesh::BuildFromScene());
    // An empty area mask matches no floor, even directly on the surface.
    EXPECT_FALSE(NavMesh::SamplePosition({5, 0, 5}, hit, 2.0f, 0));
    EXPECT_FALSE(NavMesh::SamplePosition({NAN, 0, 5}, hit, 2.0f, NavMesh::AllAreas));
    EXPECT_FALSE(NavMesh::SamplePosition({5, 0, 5}, hit, NAN, NavMesh::AllAreas));
    // The floors belong to the area of the lowest bit, so a mask of 1 is enough.
    EXPECT_TRUE(NavMesh::SamplePosition({5, 0, 5}, hit, 2.0f, 1));
}

TEST_F(NavMeshBuildTest, RebuildingReplacesTheOldSurface) {
    MakeLayout();
    ASSERT_TRUE(NavMesh::BuildFromScene());
    west->SetActive(false);
    ASSERT_TRUE(NavMesh::BuildFromScene());
    NavMeshHit hit;
    // The nearest floor left is the north one, 5 away. A hit within 2 would mean the old west
    // surface was still there.
    EXPECT_FALSE(NavMesh::SamplePosition({5, 0, 5}, hit, 2.0f, NavMesh::AllAreas));
    EXPECT_TRUE(NavMesh::SamplePosition({15, 0, 5}, hit, 2.0f, NavMesh::AllAreas));
}

TEST_F(NavMeshBuildTest, SurfaceComponentBuildsAndItsDestructionDropsTheSurface) {
    MakeLayout();
    GameObject& holder = CreateGameObject("Navigation");
    auto& surface = holder.AddComponent<NavMeshSurface>();
    // The settings are read when the surface is built, so they have to be changed before that.
    surface.settings.agentRadius = 1.0f;
    ASSERT_TRUE(surface.BuildNavMesh());
    NavMeshHit edge;
    ASSERT_TRUE(NavMesh::SamplePosition({-5, 0, 5}, edge, 100.0f, NavMesh::AllAreas));
    EXPECT_GT(edge.position.x, 0.8f);  // the wider agent keeps further from the edge
    Destroy(holder);
    // The surface is checked after a frame, by which time the destruction has gone through.
    RunFrames(1);
    EXPECT_FALSE(NavMesh::isBuilt());
}

TEST_F(NavMeshBuildTest, BrokenSettingsFallBackToSoundValues) {
    MakeLayout();
    NavMeshBuildSettings settings;
    // One negative, one NaN and one zero value: the build must still succeed and give a surface
    // that can be queried.
    settings.cellSize = -1.0f;
    settings.cellHeight = NAN;
    settings.agentHeight = 0.0f;
    EXPECT_TRUE(NavMesh::BuildFromScene(settings));
    NavMeshHit hit;
    EXPECT_TRUE(NavMesh::SamplePosition({5, 0, 5}, hit, 0.5f, NavMesh::AllAreas));
}

TEST_F(NavMeshBuildTest, DebugLinesOutlineTheSurface) {
    std::vector<DebugLine> lines;
    // With no surface, the list stays empty.
    NavMesh::CollectDebugLines(lines);
    EXPECT_TRUE(lines.empty());
    MakeLayout();
    ASSERT_TRUE(NavMesh::BuildFromScene());
    NavMesh::CollectDebugLines(lines);
    ASSERT_FALSE(lines.empty());
    for (const DebugLine& l : lines) {
        // Both ends of each line are checked, not the stretch between them. The limits 0 .. 20 are
        // the outer bounds of the three floors together.
        for (Vector3 p : {l.from, l.to}) {
            EXPECT_GE(p.x, 0.0f);
            EXPECT_LE(p.x, 20.0f);
            EXPECT_GE(p.z, 0.0f);
            EXPECT_LE(p.z, 20.0f);
            EXPECT_FALSE(p.x > 9.5f && p.x < 10.5f && p.z < 10.0f);  // nothing on the wall
        }
    }
}

}  // namespace
}  // namespace orvo::test
