/*
 * Spawns walkers, navigation chasers and turrets through a shared fixture, steps the engine by
 * fixed frame times and checks how they move, navigate and shoot. Enemies head for the player at
 * the origin, and the tests place and adjust a spawned enemy before RunFrames lets it act.
 * ReloadAtLoop rebuilds the scene for a loop count, which feeds into speed and firing cadence and
 * lets table-driven cases start afresh. The last test covers a component that stops a rigid body's
 * horizontal motion.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "Scripts/Enemies/RoamingEnemy.h"
#include "Scripts/Enemies/TurretEnemy.h"
#include "Scripts/Misc/FreezeVelocity.h"
#include "Scripts/NavMeshEnemy.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/physics/Rigidbody.h"
#include "support/EnemyFixture.h"

namespace orvo::test {
namespace {

using EnemyKindsTest = EnemyTest;

// A copy's speed is its MoveSpeed times a random ratio between 0.8 and 1.2, times a loop factor of
// 1, 1.5 or 2 for 0, 1 or 2 loops. Dividing by the base and the factor leaves the random ratio, so
// both kinds of walker can share one range check.
TEST_F(EnemyKindsTest, WalkingSpeedsVaryByAFifthAndGrowByHalfPerLoop) {
    for (int loops : {0, 1, 2}) {
        ReloadAtLoop(loops);
        float factor = static_cast<float>(loops) * 0.5f + 1.0f;
        // With no walker found these start values would stay and the spread below would be hugely
        // negative, so the last check also fails on an empty scene.
        float lowest = 1e9f, highest = 0.0f;
        for (auto& o : Engine::Get().objects()) {
            if (o->isPendingDestroy()) continue;
            float base = 0.0f, actual = 0.0f;
            if (auto* r = o->GetComponent<RoamingEnemy>()) {
                base = r->MoveSpeed;
                actual = r->ActualSpeed;
            } else if (auto* n = o->GetComponent<NavMeshEnemy>()) {
                base = n->MoveSpeed;
                actual = n->ActualSpeed;
                EXPECT_FLOAT_EQ(n->agent->speed, actual);
            } else {
                continue;
            }
            float ratio = actual / (base * factor);
            lowest = std::fmin(lowest, ratio);
            highest = std::fmax(highest, ratio);
        }
        EXPECT_GE(lowest, 0.8f - 1e-5f) << loops;
        EXPECT_LE(highest, 1.2f + 1e-5f) << loops;
        EXPECT_GT(highest - lowest, 0.01f) << "each copy draws its own speed";
    }
}

TEST_F(EnemyKindsTest, RoamingEnemiesWalkStraightAtTheTargetAndStopOnIt) {
    GameObject& walker = Spawn("Walker", {10, 0, 0});
    auto& roaming = Get<RoamingEnemy>(walker);
    roaming.ActualSpeed = 2.0f;
    RunFrames(10, 0.1);
    EXPECT_NEAR(walker.transform().position().x, 8.0f, 1e-3f);
    EXPECT_NEAR(walker.transform().position().z, 0.0f, 1e-5f);
    Vector3 facing = roaming.Model->transform().rotation() * Vector3::forward();
    EXPECT_NEAR(facing.x, -1.0f, 1e-4f) << "the model faces the target";

    walker.transform().SetPosition({0.15f, 0, 0});  // closer than one step
    RunFrames(1, 0.1);
    EXPECT_EQ(walker.transform().position(), Vector3(0, 0, 0));
}

// At 0.015 units the walker is inside the 0.02 limit, so the model must keep the yaw of 37 degrees
// it was given.
TEST_F(EnemyKindsTest, RoamingModelKeepsItsRotationWithinTwoHundredthsOfTheTarget) {
    GameObject& walker = Spawn("Walker", {0.015f, 0, 0});
    auto& roaming = Get<RoamingEnemy>(walker);
    Quaternion before = Quaternion::Euler(0, 37, 0);
    roaming.Model->transform().SetRotation(before);
    RunFrames(1, 0.02);
    EXPECT_NEAR(Quaternion::Angle(roaming.Model->transform().rotation(), before), 0.0f, 1e-3f);
}

TEST_F(EnemyKindsTest, DuringUpgradeSelectionWalkersStandAgentsStopAndTurretsHold) {
    GameObject& walker = Spawn("Walker", {10, 0, 0});
    GameObject& chaser = Spawn("Chaser", {-6, 0, 0});
    GameObject& gunner = Spawn("Gunner", {0, 0, 5});
    RunFrames(2, 0.1);
    auto& turret = Get<TurretEnemy>(gunner);
    // The first frame engages the turret and the second runs its cooldown, so the value held here
    // is that of a countdown already under way.
    float cooldown = turret.AttackCooldown.TimeLeft();
    Vector3 walkerAt = walker.transform().position();
    float warmup = EnemyOf(walker).WarmupTime;
    ui().menuState = MenuState::UPGRADESELECT;
    RunFrames(5, 0.1);
    EXPECT_EQ(walker.transform().position(), walkerAt);
    EXPECT_TRUE(Get<NavMeshEnemy>(chaser).agent->isStopped);
    EXPECT_FLOAT_EQ(turret.AttackCooldown.TimeLeft(), cooldown);
    EXPECT_LT(EnemyOf(walker).WarmupTime, warmup) << "the warm-up runs on";
    ui().menuState = MenuState::IDLE;
    RunFrames(1, 0.1);
    EXPECT_FALSE(Get<NavMeshEnemy>(chaser).agent->isStopped);
    EXPECT_LT(walker.transform().position().x, walkerAt.x);
}

TEST_F(EnemyKindsTest, NavigationAgentIsOffAfterActivationAndBackOnTheSurfaceNextTick) {
    GameObject& chaser = Spawn("Chaser", {-6, 0, 3});
    NavMeshAgent& agent = *Get<NavMeshEnemy>(chaser).agent;
    EXPECT_FALSE(agent.enabled());
    RunFrames(1);
    EXPECT_TRUE(agent.enabled());
    EXPECT_TRUE(agent.isOnNavMesh());
    EXPECT_TRUE(chaser.activeSelf());
    RunFrames(60, 0.05);
    EXPECT_LT(Vector3::Distance(chaser.transform().position(), Vector3{}), 4.0f)
        << "it follows its path to the player";
}

// The floor ends at z 30, so z 80 is 50 units out. Leaving this way must count no kill and drop no
// experience, yet still lower the on-screen count.
TEST_F(EnemyKindsTest, ANavigationEnemyOffTheSurfaceGoesBackWithoutAKill) {
    GameObject& chaser = Spawn("Chaser", {-6, 0, 80});  // beyond the floor
    RunFrames(1);
    EXPECT_FALSE(chaser.activeSelf());
    EXPECT_EQ(game().EnemiesSlain, 0);
    EXPECT_TRUE(Active("Exp").empty());
    EXPECT_EQ(game().EnemiesOnScreen, 0);
}

TEST_F(EnemyKindsTest, ANavigationBossPlacedOffTheSurfaceIsBroughtOntoItInstead) {
    struct Case {
        Vector3 at;
        bool stays;
    };
    // The floor ends at z 30: 5 units beyond it is within reach, 40 is not.
    for (Case c : {Case{{0, 0, 35}, true}, Case{{0, 0, 70}, false}}) {
        ReloadAtLoop(0);
        GameObject& boss = Spawn("Chaser", c.at);
        // Set before the first tick, because that tick decides between moving the enemy onto the
        // surface and sending it back to the pool.
        EnemyOf(boss).isBoss = true;
        RunFrames(1);
        EXPECT_EQ(boss.activeSelf(), c.stays) << c.at.z;
        if (c.stays) {
            EXPECT_TRUE(Get<NavMeshEnemy>(boss).agent->isOnNavMesh());
            EXPECT_LE(boss.transform().position().z, 30.0f);
        }
        // A boss sent back for lack of a surface must not set the flag that its death sets.
        EXPECT_FALSE(game().BossKilled);
    }
}

// The interval is a fifth of the distance but at least 0.25 s: 10 units give 2 s, while 0 units
// would give 0 and so get 0.25.
TEST_F(EnemyKindsTest, PathRefreshWaitsAFifthOfTheDistanceInSecondsAtLeastAQuarter) {
    struct Case {
        Vector3 at;
        float interval;
    };
    // Four agents all at the player: the nearest refresh; one at 10 units: every 2 seconds.
    for (Case c : {Case{{0, 0, 0}, 0.25f}, Case{{10, 0, 0}, 2.0f}}) {
        ReloadAtLoop(0);
        GameObject& chaser = Spawn("Chaser", c.at);
        auto& nav = Get<NavMeshEnemy>(chaser);
        nav.agent->speed = 0.0f;  // stands where it was placed
        // Both speeds are zeroed so that the distance, and with it the interval, stays the same
        // for the whole count.
        nav.ActualSpeed = 0.0f;
        RunFrames(1, 0.05);
        EXPECT_FLOAT_EQ(nav.UpdatePathTime, 0.0f) << "the first tick sets a destination at once";
        int refreshes = 0;
        // Four seconds make 80 frames; rounding keeps a quotient just under 80 from being
        // truncated to 79.
        const int frames = static_cast<int>(std::lround(4.0f / 0.05f));
        for (int i = 0; i < frames; ++i) {
            RunFrames(1, 0.05);
            if (nav.UpdatePathTime == 0.0f) ++refreshes;
        }
        // This gives about 13.3 refreshes for the short interval and 1.95 for the long one; the
        // tolerance of 1 absorbs the partial interval at the end.
        float expected = 4.0f / (c.interval + 0.05f);  // the refresh tick itself adds no time
        EXPECT_NEAR(static_cast<float>(refreshes), expected, 1.0f) << "interval " << c.interval;
    }
}

// Entering and leaving both include the range itself, so at exactly 8 units the state flips on
// consecutive ticks. The tick that leaves does not count the cooldown down, which is why the full
// 3 s are still there.
TEST_F(EnemyKindsTest, TurretEngagesAtRangeLeavesAtRangeAndHoldsItsCooldownMeanwhile) {
    GameObject& gunner = Spawn("Gunner", {8, 0, 0});  // exactly at Range 8
    auto& turret = Get<TurretEnemy>(gunner);
    EXPECT_EQ(turret.State, TurretEnemy::kIdle);
    RunFrames(1, 0.1);
    EXPECT_EQ(turret.State, TurretEnemy::kEngaging);
    RunFrames(1, 0.1);
    EXPECT_EQ(turret.State, TurretEnemy::kIdle);
    float held = turret.AttackCooldown.TimeLeft();
    EXPECT_FLOAT_EQ(held, 3.0f) << "out of range the cooldown does not count";
    RunFrames(5, 0.1);
    EXPECT_FLOAT_EQ(turret.AttackCooldown.TimeLeft(), held);
}

// The interval is the base less a fifth of it per loop, raised to 1 s if lower, and the attack
// rate acts after that floor: base 2 at 3 loops gives 0.8, raised to 1, which a rate of 1 halves
// to 0.5.
TEST_F(EnemyKindsTest, TurretCadenceShrinksByAFifthOfTheBasePerLoopButNotBelowOneSecond) {
    struct Case {
        float base;
        int loops;
        float attackRate;
        float interval;
    };
    const Case cases[] = {
        {3, 0, 0, 3.0f}, {3, 1, 0, 2.4f}, {3, 2, 0, 1.8f}, {3, 3, 0, 1.2f},
        {3, 4, 0, 1.0f}, {3, 6, 0, 1.0f}, {2, 3, 0, 1.0f}, {2, 3, 1, 0.5f},
    };
    for (const Case& c : cases) {
        turretAttack.Cooldown = c.base;
        ReloadAtLoop(c.loops);
        GameObject& gunner = Spawn("Gunner", {0, 0, 4});
        auto& turret = Get<TurretEnemy>(gunner);
        EntityOf(gunner).stats.AttackRate = c.attackRate;
        EXPECT_NEAR(turret.ShotInterval(), c.interval, 1e-5f) << c.base << "/" << c.loops;
        EXPECT_FLOAT_EQ(turret.AttackCooldown.TimeLeft(), c.base)
            << "the first shot waits the base cooldown, unscaled";
    }
}

TEST_F(EnemyKindsTest, TurretFiresFromItsOffsetWithThePoseOfTheTickBeforeTurning) {
    turretAttack.Cooldown = 1.0f;
    ReloadAtLoop(0);
    GameObject& gunner = Spawn("Gunner", {0, 0, 4});
    auto& turret = Get<TurretEnemy>(gunner);
    Animator& anim = *turret.anim;
    turretAttack.shots.clear();
    RunFrames(1, 0.1);  // engages
    // The engaging tick does not turn the model, so this rotation differs from the one the shot
    // carries.
    Quaternion before = turret.Model->transform().rotation();
    RunFrames(10, 0.1);  // the cooldown of 1 s runs out in the tenth engaged tick
    ASSERT_EQ(turretAttack.shots.size(), 1u);
    EXPECT_EQ(anim.TriggerCount("Attack"), 1);
    const RecordingAttack::Shot& shot = turretAttack.shots.front();
    // Facing recorded before this tick's turn: the model had turned to the player a tick ago.
    Vector3 forward = shot.rotation * Vector3::forward();
    EXPECT_NEAR(forward.z, -1.0f, 1e-4f);
    EXPECT_NE(Quaternion::Angle(before, shot.rotation), 0.0f);
    Vector3 offset = turret.AttackOffset->transform().position();
    EXPECT_NEAR(Vector3::Distance(shot.position, offset), 0.0f, 1e-4f);
    EXPECT_NEAR(shot.position.y, 1.0f, 1e-4f);
    RunFrames(10, 0.1);
    EXPECT_EQ(turretAttack.shots.size(), 2u) << "then every second";
}

TEST_F(EnemyKindsTest, FreezeVelocityCancelsHorizontalMotionButLetsTheBodyFall) {
    GameObject& box = CreateGameObject("Crate");
    box.transform().SetPosition({0, 5, 0});
    Rigidbody& body = box.AddComponent<Rigidbody>();
    box.AddComponent<BoxCollider>();
    FreezeVelocity& freeze = box.AddComponent<FreezeVelocity>();
    body.SetVelocity({4, 0, -3});
    RunFrames(5, 0.02);
    EXPECT_EQ(freeze.rb.get(), &body);
    EXPECT_FLOAT_EQ(body.velocity().x, 0.0f);
    EXPECT_FLOAT_EQ(body.velocity().z, 0.0f);
    EXPECT_LT(body.velocity().y, 0.0f);
    // At 4 units per second one unfrozen frame of 0.02 s moves the box 0.08 and five move it 0.4,
    // so the tolerance passes a single frame of drift but not five.
    EXPECT_NEAR(box.transform().position().x, 0.0f, 0.1f);

    GameObject& bare = CreateGameObject("NoBody");
    FreezeVelocity& lonely = bare.AddComponent<FreezeVelocity>();
    // Without a rigid body the component must get through its frames unattached.
    RunFrames(2, 0.02);
    EXPECT_FALSE(lonely.attached());
}

}  // namespace
}  // namespace orvo::test
