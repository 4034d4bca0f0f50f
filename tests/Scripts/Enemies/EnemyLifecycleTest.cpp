/*
 * Follows an enemy from activation to its return to the pool: health and damage scaling, warm-up,
 * the on-screen count, and the ways out by death, fall, distance or the boss's end. Setting Dead
 * or moving an enemy takes effect when a frame runs, so the tests change the state, run frames and
 * then read the object and the shared game counters. The ways out differ in what they leave
 * behind: a death can drop experience and count as a kill, while the others do neither.
 */
#include <gtest/gtest.h>

#include "Scripts/Enemies/StationaryEnemy.h"
#include "Scripts/Entity/CombatTags.h"
#include "platform/physics/BoxCollider.h"
#include "support/EnemyFixture.h"

namespace orvo::test {
namespace {

using EnemyLifecycleTest = EnemyTest;

// Health is StartingHP plus HPOverTime per full minute, times four per loop, with loop 0 unscaled:
// 239 s is 3 full minutes, so 10 + 2 x 3 = 16, which one loop turns into 64 and two into 128.
TEST_F(EnemyLifecycleTest, HealthScalesByWholeMinutesAndByFourTimesTheLoops) {
    struct Case {
        int loops;
        float clock;
        float maxHP;  // StartingHP 10, HPOverTime 2
    };
    const Case cases[] = {
        {0, 0.0f, 10.0f},   {0, 239.0f, 16.0f},  {0, 240.0f, 18.0f},  {1, 239.0f, 64.0f},
        {1, 240.0f, 72.0f}, {2, 239.0f, 128.0f}, {2, 240.0f, 144.0f}, {3, 59.9f, 120.0f},
    };
    for (const Case& c : cases) {
        ReloadAtLoop(c.loops);
        SetClock(c.clock);
        GameObject& post = Spawn("Post", {3, 0, 0});
        EXPECT_FLOAT_EQ(EnemyOf(post).StartingHP, 10.0f);
        EXPECT_FLOAT_EQ(EntityOf(post).stats.MaxHP, c.maxHP) << c.loops << " loops at " << c.clock;
        EXPECT_FLOAT_EQ(EntityOf(post).stats.CurrentHP, c.maxHP);
    }
}

TEST_F(EnemyLifecycleTest, EveryActivationRescalesFromTheAuthoredHealthAndRefills) {
    GameObject& post = Spawn("Post", {3, 0, 0});
    // Lowered so that the refill shows; at 125 s two full minutes give 10 + 2 x 2 = 14.
    EntityOf(post).stats.CurrentHP = 1.0f;
    pool().PoolObject(post);
    SetClock(125.0f);
    // The returned copy waits behind the five others.
    GameObject* again = nullptr;
    // Bounded by the pool's six copies, so the loop ends even if this one does not come back.
    for (int i = 0; i < 6 && again != &post; ++i) again = pool().PullObject("Post");
    ASSERT_EQ(again, &post);
    EXPECT_FLOAT_EQ(EntityOf(post).stats.MaxHP, 14.0f);
    EXPECT_FLOAT_EQ(EntityOf(post).stats.CurrentHP, 14.0f);
}

TEST_F(EnemyLifecycleTest, DamageIsMultipliedOnceAtCreationByTheLoopsPlusOne) {
    for (int loops : {0, 1, 2, 3}) {
        ReloadAtLoop(loops);
        GameObject& post = Spawn("Post", {3, 0, 0});
        EXPECT_FLOAT_EQ(EntityOf(post).stats.BaseDamage, 3.0f * static_cast<float>(loops + 1));
        pool().PoolObject(post);
        GameObject& again = Spawn("Post", {3, 0, 0});
        EXPECT_FLOAT_EQ(EntityOf(again).stats.BaseDamage, 3.0f * static_cast<float>(loops + 1))
            << "activation must not scale damage again";
    }
}

TEST_F(EnemyLifecycleTest, ContactHitboxSwitchesOnInTheTickThatStartsWithTheWarmupAtZero) {
    GameObject& post = Spawn("Post", {3, 0, 0});
    Enemy& enemy = EnemyOf(post);
    EXPECT_FLOAT_EQ(enemy.WarmupTime, 1.5f);
    // Six ticks of 0.25 s run the warm-up down to 0; the hitbox still follows the value each
    // tick started with.
    for (int tick = 1; tick <= 6; ++tick) {
        RunFrames(1, 0.25);
        EXPECT_FALSE(enemy.hitbox->activeSelf()) << "tick " << tick;
        // CanDealDamage looks at the value the tick left behind, so it turns true on tick 6, one
        // tick before the hitbox object switches on.
        EXPECT_EQ(enemy.CanDealDamage(), tick == 6) << "tick " << tick;
    }
    RunFrames(1, 0.25);
    EXPECT_TRUE(enemy.hitbox->activeSelf());

    pool().PoolObject(post);
    GameObject& again = Spawn("Post", {3, 0, 0});
    EXPECT_FLOAT_EQ(EnemyOf(again).WarmupTime, 1.5f) << "every activation warms up again";
    RunFrames(1, 0.25);
    EXPECT_FALSE(EnemyOf(again).hitbox->activeSelf());
}

TEST_F(EnemyLifecycleTest, EnemiesOnScreenFollowsActivationsFromThePoolBuildOn) {
    EXPECT_EQ(game().EnemiesOnScreen, 0) << "building the pool activates and deactivates once";
    GameObject& a = Spawn("Post", {3, 0, 0});
    Spawn("Walker", {4, 0, 0});
    Spawn("Chaser", {5, 0, 0});
    EXPECT_EQ(game().EnemiesOnScreen, 3);
    // Setting the flag removes nothing by itself: the enemy goes back, and the count falls, when
    // the next frame runs.
    EntityOf(a).Dead = true;
    RunFrames(1);
    EXPECT_EQ(game().EnemiesOnScreen, 2);
}

// The kill is counted when a drop is authored, even if no pickup is free to appear; without an
// authored drop the enemy just returns.
TEST_F(EnemyLifecycleTest, DeathDropsExperienceCountsTheKillAndReturnsTheEnemy) {
    struct Case {
        const char* what;
        bool hasDrop;
        int freePickups;
        bool dropExpected;
        int slain;
    };
    const Case cases[] = {
        {"a drop and a free pickup", true, 8, true, 1},
        {"a drop but the pool is out of pickups", true, 0, false, 1},
        {"no drop authored", false, 8, false, 0},
    };
    for (const Case& c : cases) {
        ReloadAtLoop(0);
        game().EnemiesSlain = 0;
        std::vector<GameObject*> taken;
        // Draws the pool of eight pickups down to the number this case leaves free; those taken
        // stay active and so are part of the count checked below.
        for (int i = 8 - c.freePickups; i > 0; --i) taken.push_back(pool().PullObject("Exp"));
        GameObject& post = Spawn("Post", {4, 0, 2});
        if (!c.hasDrop) EnemyOf(post).EXPDrop = nullptr;
        EntityOf(post).Dead = true;
        RunFrames(1);
        EXPECT_FALSE(post.activeSelf()) << c.what;
        // Cleared on return, or the copy would die again at its next use.
        EXPECT_FALSE(EntityOf(post).Dead) << c.what;
        EXPECT_EQ(game().EnemiesSlain, c.slain) << c.what;
        std::vector<GameObject*> out = Active("Exp");
        ASSERT_EQ(out.size(), taken.size() + (c.dropExpected ? 1u : 0u)) << c.what;
        if (c.dropExpected) {
            Vector3 at = out.back()->transform().position();
            EXPECT_NEAR(Vector3::Distance(at, {4, 0, 2}), 0.0f, 1e-4f) << c.what;
        }
    }
}

// The limit lies between 0.49 and 0.51 below zero. A fallen boss sets BossKilled although no kill
// is counted and nothing drops.
TEST_F(EnemyLifecycleTest, FallingBelowTheFloorReturnsTheEnemyAndTheBossFallEndsTheLoop) {
    struct Case {
        const char* name;
        float height;
        bool returned;
    };
    const Case cases[] = {
        {"Post", -0.49f, false},
        {"Post", -0.51f, true},
        {"Lord", -0.51f, true},
    };
    for (const Case& c : cases) {
        ReloadAtLoop(0);
        game().BossKilled = false;
        game().EnemiesSlain = 0;
        GameObject& o = Spawn(c.name, {2, c.height, 0});
        RunFrames(1);
        EXPECT_EQ(!o.activeSelf(), c.returned) << c.name << " at " << c.height;
        EXPECT_EQ(game().BossKilled, EnemyOf(o).isBoss && c.returned) << c.name;
        EXPECT_EQ(game().EnemiesSlain, 0) << "a fall is no kill";
        EXPECT_TRUE(Active("Exp").empty());
    }
}

// Cull range is 20 units, with the edge counted as inside. Thirteen ticks of 0.25 s give 3.25 s,
// not yet enough; returning to exactly 20 resets the timer, so it then takes fourteen fresh ticks
// to reach 3.5 s.
TEST_F(EnemyLifecycleTest, StayingBeyondCullRangeForThreeAndAHalfSecondsDespawns) {
    GameObject& far = Spawn("Post", {25, 0, 0});
    GameObject& boss = Spawn("Lord", {0, 0, 30});
    RunFrames(13, 0.25);  // 3.25 s
    EXPECT_TRUE(far.activeSelf());
    EXPECT_FLOAT_EQ(EnemyOf(far).DespawnTime, 3.25f);
    far.transform().SetPosition({20, 0, 0});  // exactly at the range: back within it
    RunFrames(1, 0.25);
    EXPECT_FLOAT_EQ(EnemyOf(far).DespawnTime, 0.0f);
    far.transform().SetPosition({25, 0, 0});
    RunFrames(13, 0.25);
    EXPECT_TRUE(far.activeSelf());
    RunFrames(1, 0.25);  // 3.5 s
    EXPECT_FALSE(far.activeSelf());
    EXPECT_EQ(game().EnemiesSlain, 0);
    EXPECT_TRUE(Active("Exp").empty());

    RunFrames(40, 0.25);
    EXPECT_TRUE(boss.activeSelf()) << "the boss never despawns by distance";
    // By now the boss has been out of range for 68 ticks, or 17 s: its timer runs like that of the
    // others, but reaching 3.5 s does not remove it.
    EXPECT_GE(EnemyOf(boss).DespawnTime, 10.0f);
}

TEST_F(EnemyLifecycleTest, AfterTheBossDiesEveryEnemyLeavesOnItsNextTickWithoutDrops) {
    GameObject& boss = Spawn("Lord", {0, 0, 5});
    GameObject& post = Spawn("Post", {3, 0, 0});
    // Alive despite the variable's name; it leaves because of the boss's death and so must add no
    // kill and no drop.
    GameObject& dying = Spawn("Walker", {-3, 0, 0});
    EntityOf(boss).Dead = true;
    RunFrames(1);
    EXPECT_TRUE(game().BossKilled);
    EXPECT_EQ(game().EnemiesSlain, 1) << "the boss's own death counts and drops";
    EXPECT_EQ(Active("Exp").size(), 1u);
    // Both ticked before the boss in this frame (creation order); they see the flag in the next.
    RunFrames(1);
    EXPECT_FALSE(post.activeSelf());
    EXPECT_FALSE(dying.activeSelf());
    GameObject& late = Spawn("Walker", {5, 0, 5});
    RunFrames(1);
    EXPECT_FALSE(late.activeSelf()) << "fresh ones leave too";
    EXPECT_EQ(game().EnemiesSlain, 1);
    EXPECT_EQ(Active("Exp").size(), 1u);
    EXPECT_EQ(game().EnemiesOnScreen, 0);
}

// The red lasts 0.2 s from the first hit. The second hit comes at 0.1 s, red still shows at 0.18 s
// and is gone at 0.22 s; a restarted timer would have kept it until 0.3 s.
TEST_F(EnemyLifecycleTest, PlayerHitboxesDamageTheEnemyAndFlashItRedForAFifthOfASecond) {
    GameObject& post = Spawn("Post", {1, 0, 0});
    Enemy& enemy = EnemyOf(post);
    EntityHitbox& swing = PlayerHitbox();
    Collider& swingCollider = *swing.gameObject().GetComponent<Collider>();
    enemy.OnTriggerEnter(swingCollider);  // still warming up: hit all the same
    EXPECT_LT(EntityOf(post).stats.CurrentHP, 10.0f);
    EXPECT_EQ(swing.DealtHits(), 1);
    EXPECT_EQ(enemy.rend->material().color, Color::red());
    RunFrames(5, 0.02);
    enemy.OnTriggerEnter(swingCollider);  // a second hit 0.1 s later does not extend the red
    RunFrames(4, 0.02);
    EXPECT_EQ(enemy.rend->material().color, Color::red());
    RunFrames(2, 0.02);
    EXPECT_EQ(enemy.rend->material().color, Color::white());

    GameObject& stray = CreateGameObject("EnemyShot");
    stray.tag = std::string(CombatTags::HitboxEnemy);
    EntityHitbox& foreign = stray.AddComponent<EntityHitbox>(&AddTrigger(stray));
    float hp = EntityOf(post).stats.CurrentHP;
    enemy.OnTriggerEnter(*stray.GetComponent<Collider>());
    EXPECT_FLOAT_EQ(EntityOf(post).stats.CurrentHP, hp);
    // A hitbox without an owner still counts a contact it applies, so zero here means the enemy
    // turned it away before applying it.
    EXPECT_EQ(foreign.DealtHits(), 0);
    EXPECT_EQ(enemy.rend->material().color, Color::white());
}

TEST_F(EnemyLifecycleTest, WithoutARendererAHitOnlyDamages) {
    GameObject& post = Spawn("Post", {1, 0, 0});
    EnemyOf(post).rend.reset();
    EntityHitbox& swing = PlayerHitbox();
    EnemyOf(post).OnTriggerEnter(*swing.gameObject().GetComponent<Collider>());
    EXPECT_LT(EntityOf(post).stats.CurrentHP, 10.0f);
    // With nothing to recolour, the delayed reset of the colour must not be scheduled either.
    EXPECT_FALSE(EnemyOf(post).IsInvoking("HitmarkEnd"));
}

}  // namespace
}  // namespace orvo::test
