/*
 * Drives agents over the three-floor layout and checks how they join the surface, walk on it and
 * leave it. Each test starts with the surface already built, places agents through the fixture,
 * gives them destinations and lets frames run; positions are then read from the transforms. A
 * frame stands for 0.02 seconds, so 50 frames at speed 2 cover about 2 units. Whether an agent is
 * on the surface depends on its place, on its being enabled and on there being a free slot in the
 * crowd.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/core/Debug.h"
#include "platform/navigation/NavigationFixture.h"
#include "platform/navigation/NavigationWorld.h"

namespace orvo::test {
namespace {

class NavMeshAgentTest : public NavigationTest {
  protected:
    // The floors must stand before the build, which takes its surface from the scene. A failed
    // assertion here keeps the test body from running.
    void SetUp() override {
        NavigationTest::SetUp();
        MakeLayout();
        ASSERT_TRUE(NavMesh::BuildFromScene());
    }
};

TEST_F(NavMeshAgentTest, AgentWalksRoundTheWallToItsDestination) {
    NavMeshAgent& agent = MakeAgent({5, 0, 5});
    ASSERT_TRUE(agent.isOnNavMesh());
    const Vector3 goal{15, 0, 5};
    ASSERT_TRUE(agent.SetDestination(goal));
    float furthestNorth = 0.0f;
    for (int frame = 0; frame < 500; ++frame) {
        RunFrames(1);
        Vector3 p = agent.transform().position();
        // Checked after each frame, because a short cut through the wall would not show in the
        // final position.
        ASSERT_FALSE(p.x > 9.5f && p.x < 10.5f && p.z < 10.0f) << "frame " << frame;
        furthestNorth = std::max(furthestNorth, p.z);
    }
    Vector3 end = agent.transform().position();
    EXPECT_LT(Horizontal(end, goal), 0.3f);
    // The wall ends at z = 10, so a way round it has to pass beyond that line.
    EXPECT_GT(furthestNorth, 10.0f);
    EXPECT_NEAR(end.y, 0.0f, 0.02f);
}

TEST_F(NavMeshAgentTest, AgentFacesTheWayItWalks) {
    NavMeshAgent& agent = MakeAgent({2, 0, 15});
    // Turning this fast keeps the turn rate from deciding the result.
    agent.angularSpeed = 1000.0f;
    ASSERT_TRUE(agent.SetDestination({18, 0, 15}));
    RunFrames(60);
    Vector3 forward = agent.transform().forward();
    // 0.95 allows about 18 degrees off the +x axis.
    EXPECT_GT(forward.x, 0.95f);
}

TEST_F(NavMeshAgentTest, AgentFacesTheWayItWalksWhicheverWayThatIs) {
    // Every quarter and the diagonals between them, backwards included.
    const Vector3 ways[] = {{1, 0, 0}, {-1, 0, 0}, {0, 0, 1},  {0, 0, -1},
                            {1, 0, 1}, {-1, 0, 1}, {1, 0, -1}, {-1, 0, -1}};
    for (const Vector3& way : ways) {
        const Vector3 start{10, 0, 15};
        NavMeshAgent& agent = MakeAgent(start, 2.0f);
        agent.angularSpeed = 1000.0f;
        // At speed 2, 40 frames cover at most 1.6 units, so the agent is still under way when its
        // facing is read. The goals stay on the north floor, clear of the wall.
        ASSERT_TRUE(agent.SetDestination(start + way * 3.5f));
        RunFrames(40);
        Vector3 forward = agent.transform().forward();
        EXPECT_GT(Vector3::Dot(forward, way.normalized()), 0.95f)
            << "walking " << way.x << ", " << way.z;
        EXPECT_NEAR(forward.y, 0.0f, 1e-4f);
        // Takes this agent out of the crowd, so that it is not in the way of the next one, which
        // starts at the same point.
        agent.gameObject().SetActive(false);
    }
}

TEST_F(NavMeshAgentTest, AgentFarFromTheSurfaceIsNotOnIt) {
    NavMeshAgent& agent = MakeAgent({100, 0, 100});
    EXPECT_FALSE(agent.isOnNavMesh());
    // The goal itself is on the floor; the call fails because the agent is not on the surface.
    EXPECT_FALSE(agent.SetDestination({5, 0, 5}));
    RunFrames(10);
    // Exact equality: frames leave the transform of an unplaced agent alone.
    EXPECT_EQ(agent.transform().position(), (Vector3{100, 0, 100}));
    EXPECT_FALSE(MakeAgent({5, 5, 5}).isOnNavMesh());  // too high above the floor
    EXPECT_FALSE(MakeAgent({NAN, 0, 5}).isOnNavMesh());
}

TEST_F(NavMeshAgentTest, PooledEnemyIsPlacedWhereItIsWhenEnabled) {
    // Pulled from the pool: activated where it waited, its agent switched off, then moved by
    // the spawner, then the agent switched on again.
    NavMeshAgent& agent = MakeAgent({-50, 0, -50});
    GameObject& enemy = agent.gameObject();
    enemy.SetActive(false);
    enemy.SetActive(true);
    agent.SetEnabled(false);
    EXPECT_FALSE(agent.isOnNavMesh());
    enemy.transform().SetPosition({15, 0.5f, 15});
    agent.SetEnabled(true);
    EXPECT_TRUE(agent.isOnNavMesh());
    Vector3 p = enemy.transform().position();
    EXPECT_NEAR(p.x, 15.0f, 1e-3f);
    EXPECT_NEAR(p.y, 0.0f, 0.02f);  // snapped onto the surface
    EXPECT_TRUE(agent.SetDestination({5, 0, 15}));
    enemy.SetActive(false);
    EXPECT_FALSE(agent.isOnNavMesh());
    // Deactivating the object also gives its slot in the crowd back.
    EXPECT_EQ(NavigationWorld::Get().agentCount(), 0u);
}

TEST_F(NavMeshAgentTest, WarpMovesTheAgentOntoTheSurface) {
    NavMeshAgent& agent = MakeAgent({5, 0, 5});
    ASSERT_TRUE(agent.SetDestination({5, 0, 15}));
    // Unlike a move through the transform, which the tests check a frame later, a warp has put the
    // agent in place by the time it returns.
    EXPECT_TRUE(agent.Warp({15, 0.3f, 15}));
    EXPECT_NEAR(agent.transform().position().x, 15.0f, 1e-3f);
    EXPECT_TRUE(agent.isOnNavMesh());
    RunFrames(200);
    EXPECT_LT(Horizontal(agent.transform().position(), {5, 0, 15}), 0.3f);  // path kept
    // A warp that finds no surface near its target returns false and also takes the agent off the
    // surface it was on.
    EXPECT_FALSE(agent.Warp({200, 0, 0}));
    EXPECT_FALSE(agent.isOnNavMesh());
}

TEST_F(NavMeshAgentTest, MovingTheObjectByCodePlacesTheAgentThere) {
    NavMeshAgent& agent = MakeAgent({5, 0, 15});
    agent.transform().SetPosition({15, 0, 15});
    // The agent takes up the new position during the frame, whether that puts it on the surface
    // or, as below, takes it off.
    RunFrames(1);
    EXPECT_LT(Horizontal(agent.transform().position(), {15, 0, 15}), 0.05f);
    agent.transform().SetPosition({200, 0, 15});
    RunFrames(1);
    EXPECT_FALSE(agent.isOnNavMesh());
}

TEST_F(NavMeshAgentTest, StoppedAgentHoldsItsPlaceAndGoesOnWhenReleased) {
    NavMeshAgent& agent = MakeAgent({2, 0, 15});
    ASSERT_TRUE(agent.SetDestination({18, 0, 15}));
    RunFrames(10);
    agent.isStopped = true;
    // One frame lets the stop take hold before the resting place is noted.
    RunFrames(1);
    Vector3 held = agent.transform().position();
    RunFrames(50);
    EXPECT_LT(Horizontal(agent.transform().position(), held), 1e-3f);
    agent.isStopped = false;
    // The destination survives the stop and is not set again. The whole way is 16 units, or 160
    // frames at speed 5.
    RunFrames(250);
    EXPECT_LT(Horizontal(agent.transform().position(), {18, 0, 15}), 0.3f);
}

TEST_F(NavMeshAgentTest, SpeedIsReadEveryFrame) {
    NavMeshAgent& agent = MakeAgent({1, 0, 15}, 2.0f);
    ASSERT_TRUE(agent.SetDestination({19, 0, 15}));
    RunFrames(50);
    float first = agent.transform().position().x - 1.0f;
    agent.speed = 4.0f;
    RunFrames(25);  // reach the new speed
    float before = agent.transform().position().x;
    RunFrames(50);
    float second = agent.transform().position().x - before;
    // Wider than the second tolerance because this stretch includes starting from rest; the second
    // is measured after 25 frames of settling.
    EXPECT_NEAR(first, 2.0f, 0.35f);
    EXPECT_NEAR(second, 4.0f, 0.2f);
}

TEST_F(NavMeshAgentTest, RebuildingReattachesEveryAgent) {
    NavMeshAgent& onWest = MakeAgent({5, 0, 5});
    NavMeshAgent& onEast = MakeAgent({15, 0, 5});
    ASSERT_TRUE(onEast.SetDestination({15, 0, 15}));
    // Without the west floor, the nearest surface to onWest is the north floor, some 5 units away,
    // too far for it to attach.
    west->SetActive(false);
    ASSERT_TRUE(NavMesh::BuildFromScene());
    EXPECT_FALSE(onWest.isOnNavMesh());
    EXPECT_TRUE(onEast.isOnNavMesh());
    RunFrames(200);
    // The destination was set before the rebuild and still holds after it.
    EXPECT_LT(Horizontal(onEast.transform().position(), {15, 0, 15}), 0.3f);
    west->SetActive(true);
    ASSERT_TRUE(NavMesh::BuildFromScene());
    // The build itself picks the agent up again; nothing is called on the agent.
    EXPECT_TRUE(onWest.isOnNavMesh());
    NavMesh::Clear();
    EXPECT_FALSE(onEast.isOnNavMesh());
    EXPECT_FALSE(onEast.SetDestination({15, 0, 5}));
}

TEST_F(NavMeshAgentTest, AgentsEnabledBeforeTheBuildJoinIt) {
    // SetUp has already built a surface, which must go before the agent is enabled.
    NavMesh::Clear();
    NavMeshAgent& agent = MakeAgent({5, 0, 5});
    EXPECT_FALSE(agent.isOnNavMesh());
    ASSERT_TRUE(NavMesh::BuildFromScene());
    EXPECT_TRUE(agent.isOnNavMesh());
}

TEST_F(NavMeshAgentTest, AThousandAgentsFitAndTheNextIsRefusedWithOneLogLine) {
    std::vector<NavMeshAgent*> agents;
    for (int i = 0; i < NavigationWorld::kMaxAgents; ++i) {
        // 32 agents to a row, x from 1.0 to 18.05, starting on the north floor. No frame runs in
        // this test, so the tightly packed agents stay where they were put.
        float x = 1.0f + static_cast<float>(i % 32) * 0.55f;
        float z = 10.5f + static_cast<float>(i / 32) * 0.28f;
        agents.push_back(&MakeAgent({x, 0, z}));
    }
    EXPECT_TRUE(std::all_of(agents.begin(), agents.end(),
                            [](NavMeshAgent* a) { return a->isOnNavMesh(); }));
    EXPECT_FALSE(MakeAgent({5, 0, 5}).isOnNavMesh());
    EXPECT_FALSE(MakeAgent({6, 0, 5}).isOnNavMesh());
    // Two agents were refused but only one line was logged, and filling the crowd logged nothing.
    EXPECT_EQ(Debug::TotalLines(), 1u);
    // Disabling one agent frees the slot the next one takes.
    agents.front()->SetEnabled(false);
    EXPECT_TRUE(MakeAgent({7, 0, 5}).isOnNavMesh());
}

}  // namespace
}  // namespace orvo::test
