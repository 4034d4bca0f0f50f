#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/core/Debug.h"
#include "platform/navigation/NavigationFixture.h"
#include "platform/navigation/NavigationWorld.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"

namespace orvo::test {
namespace {

// Cancels the body's horizontal velocity every physics tick, as navigation enemies do.
class HoldStill : public Component {
  public:
    void FixedUpdate() override {
        auto* body = GetComponent<Rigidbody>();
        body->SetVelocity({0, body->velocity().y, 0});
    }
};

class CrowdTest : public NavigationTest {
  protected:
    void SetUp() override {
        NavigationTest::SetUp();
        MakeLayout();
        ASSERT_TRUE(NavMesh::BuildFromScene());
    }
    // A block of agents in the west room, 0.9 apart.
    std::vector<NavMeshAgent*> MakeCrowd(int count) {
        std::vector<NavMeshAgent*> crowd;
        for (int i = 0; i < count; ++i) {
            float x = 1.0f + static_cast<float>(i % 9) * 0.9f;
            float z = 1.0f + static_cast<float>(i / 9) * 0.9f;
            crowd.push_back(&MakeAgent({x, 0, z}, 3.5f));
        }
        return crowd;
    }
    // A navigation enemy: an agent on a solid, falling body whose horizontal velocity is held
    // at zero.
    NavMeshAgent& MakeEnemy(Vector3 position) {
        NavMeshAgent& agent = MakeAgent(position, 3.5f);
        GameObject& o = agent.gameObject();
        o.AddComponent<Rigidbody>();
        auto& capsule = o.AddComponent<CapsuleCollider>();
        capsule.radius = 0.5f;
        capsule.height = 2.0f;
        capsule.center = {0, 1, 0};
        o.AddComponent<HoldStill>();
        return agent;
    }
    static bool OnTheSurface(Vector3 p) {
        NavMeshHit hit;
        return NavMesh::SamplePosition(p, hit, 0.2f, NavMesh::AllAreas) &&
               Vector3::Distance(hit.position, p) < 0.05f;
    }
    // The wall spans x 9.5 .. 10.5 and z 0 .. 10; an agent's centre keeps most of its radius
    // away from it.
    static bool InTheWall(Vector3 p) { return p.x > 9.2f && p.x < 10.8f && p.z < 10.3f; }
};

TEST_F(CrowdTest, CrowdFlowsRoundTheWallOnTheSurfaceAndKeepsApart) {
    // Each agent heads for its own place in a block of the same shape in the east room, so the
    // whole crowd has to squeeze round the wall through the north floor.
    std::vector<NavMeshAgent*> crowd = MakeCrowd(81);
    std::vector<Vector3> goals;
    for (size_t i = 0; i < crowd.size(); ++i) {
        goals.push_back(crowd[i]->transform().position() + Vector3{10.5f, 0, 0});
        ASSERT_TRUE(crowd[i]->SetDestination(goals.back()));
    }
    float nearest = INFINITY;
    for (int frame = 0; frame < 900; ++frame) {
        RunFrames(1);
        for (size_t i = 0; i < crowd.size(); ++i) {
            Vector3 p = crowd[i]->transform().position();
            ASSERT_TRUE(crowd[i]->isOnNavMesh()) << "frame " << frame;
            ASSERT_TRUE(OnTheSurface(p)) << "frame " << frame << " at " << p.x << ", " << p.z;
            ASSERT_FALSE(InTheWall(p)) << "frame " << frame << " at " << p.x << ", " << p.z;
            if (frame % 30 != 0) continue;
            for (size_t j = i + 1; j < crowd.size(); ++j) {
                nearest = std::min(nearest, Horizontal(p, crowd[j]->transform().position()));
            }
        }
    }
    // Pressed through the gap, agents may be squeezed into each other, but never far.
    EXPECT_GT(nearest, 0.3f);
    int arrived = 0;
    for (size_t i = 0; i < crowd.size(); ++i) {
        arrived += Horizontal(crowd[i]->transform().position(), goals[i]) < 1.0f;
    }
    EXPECT_GE(arrived, 60);  // fifteen seconds on, most stand where they were sent
}

TEST_F(CrowdTest, PushedAgentSlidesOverTheSurfaceAndKeepsItsPath) {
    NavMeshAgent& agent = MakeAgent({2, 0, 15});
    ASSERT_TRUE(agent.SetDestination({18, 0, 15}));
    RunFrames(20);
    Vector3 before = agent.transform().position();
    agent.transform().SetPosition(before + Vector3{0, 0, 0.6f});  // shoved sideways
    RunFrames(1);
    Vector3 after = agent.transform().position();
    EXPECT_NEAR(after.z, before.z + 0.6f, 0.05f);
    EXPECT_TRUE(agent.hasPath());
    // Shoved toward the wall's end, it slides along the surface and stops at its edge.
    agent.transform().SetPosition({10.0f, 0, 10.8f});
    RunFrames(1);
    EXPECT_FALSE(InTheWall(agent.transform().position()));
    EXPECT_TRUE(OnTheSurface(agent.transform().position()));
    RunFrames(300);
    EXPECT_LT(Horizontal(agent.transform().position(), {18, 0, 15}), 0.3f);
}

TEST_F(CrowdTest, NavigationEnemiesWithBodiesJamAroundTheirTarget) {
    std::vector<NavMeshAgent*> enemies;
    for (int i = 0; i < 40; ++i) {
        float x = 1.0f + static_cast<float>(i % 10) * 1.8f;
        float z = 11.0f + static_cast<float>(i / 10) * 2.0f;
        enemies.push_back(&MakeEnemy({x, 0, z}));
    }
    const Vector3 target{10, 0, 15};
    for (NavMeshAgent* enemy : enemies) ASSERT_TRUE(enemy->SetDestination(target));
    RunFrames(600);
    float nearest = INFINITY;
    for (size_t i = 0; i < enemies.size(); ++i) {
        Vector3 p = enemies[i]->transform().position();
        EXPECT_TRUE(enemies[i]->isOnNavMesh());
        EXPECT_NEAR(p.y, 0.0f, 0.1f);  // on the floor, not on top of each other
        for (size_t j = i + 1; j < enemies.size(); ++j) {
            nearest = std::min(nearest, Horizontal(p, enemies[j]->transform().position()));
        }
    }
    // The bodies hold each other nearly a full width apart; the crowd alone lets them sink in
    // halfway.
    EXPECT_GT(nearest, 0.8f);
}

TEST_F(CrowdTest, CapacityCanBeRaisedBeyondTheDefaultAndIsResetWithTheEngine) {
    NavigationWorld& world = NavigationWorld::Get();
    NavMeshAgent& walker = MakeAgent({2, 0, 2});
    ASSERT_TRUE(walker.SetDestination({2, 0, 18}));
    world.SetAgentCapacity(3);
    EXPECT_EQ(world.agentCapacity(), 3);
    EXPECT_TRUE(walker.isOnNavMesh());  // placed again on the new crowd, still heading north
    EXPECT_TRUE(walker.hasPath());
    EXPECT_TRUE(MakeAgent({4, 0, 2}).isOnNavMesh());
    EXPECT_TRUE(MakeAgent({6, 0, 2}).isOnNavMesh());
    EXPECT_FALSE(MakeAgent({8, 0, 2}).isOnNavMesh());
    EXPECT_TRUE(Debug::Contains("found no free place among the 3 agents of the crowd"));
    RunFrames(60);
    EXPECT_GT(walker.transform().position().z, 4.0f);

    world.SetAgentCapacity(NavigationWorld::kAgentCapacityLimit + 5);
    EXPECT_EQ(world.agentCapacity(), NavigationWorld::kAgentCapacityLimit);
    world.SetAgentCapacity(0);
    EXPECT_EQ(world.agentCapacity(), 1);
    Engine::Get().Reset();
    EXPECT_EQ(world.agentCapacity(), NavigationWorld::kMaxAgents);
}

TEST_F(CrowdTest, MoreAgentsThanTheDefaultFitWhenTheCapacityIsRaised) {
    NavigationWorld::Get().SetAgentCapacity(1500);
    // A grid 0.45 apart over the three floors, clear of the wall between west and east.
    std::vector<NavMeshAgent*> agents;
    for (float z = 0.6f; z < 19.5f && agents.size() < 1500; z += 0.45f) {
        for (float x = 0.6f; x < 19.5f && agents.size() < 1500; x += 0.45f) {
            if (z < 10.5f && x > 9.0f && x < 11.0f) continue;
            agents.push_back(&MakeAgent({x, 0, z}));
        }
    }
    ASSERT_EQ(agents.size(), 1500u);
    EXPECT_TRUE(std::all_of(agents.begin(), agents.end(),
                            [](NavMeshAgent* a) { return a->isOnNavMesh(); }));
    EXPECT_EQ(Debug::TotalLines(), 0u);
}

}  // namespace
}  // namespace orvo::test
