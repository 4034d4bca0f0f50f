/*
 * Checks that hits, enemy deaths, boss arrivals and level-ups each show their pooled effect at the
 * right place and colour, and that these effects alter nothing else in the game. The fixture adds
 * small pools of effects and two watched enemies to the enemy suite's screen; Active then tells
 * which copies are out. Pool sizes and effect lifetimes are part of the checks, because a case may
 * need an earlier effect to have returned or a pool to be empty. Comparisons of outcomes rest on
 * seeding the random generator before each run.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Scripts/Enemies/Boss.h"
#include "Scripts/Enemies/StationaryEnemy.h"
#include "Scripts/Entity/DamageNumber.h"
#include "Scripts/Misc/BossEntrance.h"
#include "Scripts/Misc/DeathBurstOnDeath.h"
#include "Scripts/Misc/DestroyAfterSeconds.h"
#include "Scripts/Misc/PooledEffect.h"
#include "Scripts/Misc/ScaleAndFade.h"
#include "Scripts/UI/UpgradeButton.h"
#include "platform/core/Random.h"
#include "support/EnemyFixture.h"
#include "support/RecordingUpgrade.h"

namespace orvo::test {
namespace {

constexpr Color kHuskColour{0.2f, 0.8f, 0.3f, 1.0f};

// A pooled effect: a tintable white part under one animated layer, with a timed return.
Template EffectTemplate(const char* name, float lifetime) {
    Template t;
    t.name = name;
    t.build = [lifetime](GameObject& o) {
        PooledEffect& effect = o.AddComponent<PooledEffect>();
        GameObject& layer = CreateGameObject("Layer", &o.transform());
        // White is neutral under multiplication, so after a tint the part's colour equals the tint
        // itself and PartColour can compare it exactly.
        CreateGameObject("Part", &layer.transform()).AddComponent<MeshRenderer>();
        ScaleAndFade& anim = layer.AddComponent<ScaleAndFade>();
        anim.Tintable = true;
        effect.Layers.emplace_back(anim);
        o.AddComponent<DestroyAfterSeconds>(lifetime);
    };
    return t;
}

// The enemy suite's screen plus the observed effects ("HitSpark" 4 copies, "EnemyDeathBurst" 3,
// "LevelUpFlare" 1, "BossEntrance" 1) and two watched enemies: "Husk" (stationary, bursts in
// green at size 1.5, 3 copies) and "Tyrant" (a stationary boss with the entrance, 1 copy).
class EffectHooksTest : public EnemyTest {
  protected:
    // Adds to the base templates instead of replacing them. The counts matter to the tests: four
    // sparks are held out to empty their pool, and the single flare makes a second level-up go
    // without one.
    void AddTemplates() override {
        EnemyTest::AddTemplates();
        AddPooled(EffectTemplate("HitSpark", 0.3f), 4);
        AddPooled(EffectTemplate(DeathBurstOnDeath::kEffect, 0.5f), 3);
        AddPooled(EffectTemplate("LevelUpFlare", 1.0f), 1);
        AddPooled(EffectTemplate(BossEntrance::kEffect, 2.0f), 1);
        AddPooled(Watched("Husk", false), 3);
        AddPooled(Watched("Tyrant", true), 1);
    }
    // Both kinds carry the death burst; only the boss variant also gets Boss and BossEntrance. The
    // name and the flag are passed separately, and the flag is captured by value because the build
    // step runs later.
    static Template Watched(const char* name, bool boss) {
        Template t;
        t.name = name;
        t.build = [boss](GameObject& o) {
            Entity& entity = o.AddComponent<Entity>();
            entity.Type = EntityType::Enemy;
            entity.stats.MaxHP = 10.0f;
            StationaryEnemy& kind = o.AddComponent<StationaryEnemy>();
            kind.isBoss = boss;
            if (boss) {
                o.AddComponent<Boss>();
                o.AddComponent<BossEntrance>();
            }
            DeathBurstOnDeath& burst = o.AddComponent<DeathBurstOnDeath>();
            burst.BurstColor = kHuskColour;
            burst.Size = 1.5f;
        };
        return t;
    }
    static Color PartColour(GameObject& effect) {
        return effect.GetComponentInChildren<MeshRenderer>()->material().color;
    }
    // Lands hits of the player on `victim` until `count` have been resolved, one per frame.
    void HitRepeatedly(Entity& victim, Entity& attacker, int count) {
        for (int i = 0; i < count; ++i) {
            victim.TakeDamage(attacker, 1.0f);
            RunFrames(3, 0.02);  // past the invulnerability and the sparks' lifetime
        }
    }
};

TEST_F(EffectHooksTest, ALandedHitSparksAtTheVictimInTheColourOfTheSideThatDealtIt) {
    struct Case {
        const char* what;
        bool onPlayer;
        Color colour;
    } cases[] = {
        {"the player hits an enemy", false, Color::cyan()},
        {"an enemy hits the player", true, Color::red()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Entity& enemy = MakeEnemy({4, 0, -2});
        // With 1000 health on either side the single hit cannot kill, so no death or return to the
        // pool disturbs the check.
        enemy.stats.MaxHP = enemy.stats.CurrentHP = 1000.0f;
        playerBody().transform().SetPosition({-3, 0, 5});
        player().stats.MaxHP = player().stats.CurrentHP = 1000.0f;
        Entity& victim = c.onPlayer ? player() : enemy;
        Entity& attacker = c.onPlayer ? enemy : player();
        attacker.stats.BaseDamage = 5.0f;
        victim.TakeDamage(attacker, 1.0f);
        std::vector<GameObject*> sparks = Active("HitSpark");
        ASSERT_EQ(sparks.size(), 1u);
        // The spark belongs one unit above the body's position, not at its feet.
        Vector3 at = victim.EntityObject->transform().position() + Vector3(0, 1, 0);
        EXPECT_EQ(sparks[0]->transform().position(), at);
        EXPECT_EQ(PartColour(*sparks[0]), c.colour);
        // Twenty frames are 0.4 s, longer than the spark's 0.3 s, so the next case starts with
        // none out.
        RunFrames(20, 0.02);
        EXPECT_TRUE(Active("HitSpark").empty()) << "the spark went back to the pool";
        Destroy(enemy.gameObject());
    }
}

TEST_F(EffectHooksTest, OnlyHitsThatLandSparkNotDodgedOnes) {
    Entity& enemy = MakeEnemy({2, 0, 0});
    // The large health pool outlasts all thirty hits, so each of them is decided by the dodge
    // chance alone.
    enemy.stats.MaxHP = enemy.stats.CurrentHP = 1e6f;
    enemy.stats.DodgeChance = 0.5f;
    int sparks = 0, landed = 0;
    for (int i = 0; i < 30; ++i) {
        float before = enemy.stats.CurrentHP;
        enemy.TakeDamage(player(), 1.0f);
        // A drop in health is the sign of a landed hit, independent of the effect being counted;
        // the comparison adds 0 or 1.
        landed += enemy.stats.CurrentHP < before;
        sparks += static_cast<int>(Active("HitSpark").size());
        // The 0.4 s wait returns a spark before the next attempt, so none is counted twice.
        RunFrames(20, 0.02);
    }
    // About 15 of 30 attempts should land. The wide bounds only make sure that both outcomes
    // occurred, without which the equality below would prove little.
    EXPECT_GT(landed, 5);
    EXPECT_LT(landed, 25) << "the dodge chance let some through, not all";
    EXPECT_EQ(sparks, landed);
}

// Hits, kills and level-ups resolve exactly as they would without any effect: same damage, same
// numbers shown, same draws afterwards, also when the effects' pools have run dry.
TEST_F(EffectHooksTest, EffectsChangeNoOutcomeAndNoDrawAndStarveNothingElse) {
    struct Outcome {
        std::vector<float> hp;
        int numbersShown = 0;
        float nextDraw = 0.0f;
    };
    Entity& enemy = MakeEnemy({2, 0, 0});
    // Plays one fixed series of hits from a known state and records what a player could notice.
    // Stats are set again on each call, so two calls with the same seed differ only in whether
    // sparks are available.
    auto fight = [&](uint32_t seed) {
        RunFrames(100, 0.02);  // every number of an earlier fight is back in the pool
        // Seeding comes after the idle frames, so random draws made during them cannot shift the
        // series.
        Random::InitState(seed);
        Outcome out;
        enemy.stats.MaxHP = enemy.stats.CurrentHP = 500.0f;
        enemy.stats.DodgeChance = 0.3f;
        player().stats.CritChance = 0.4f;
        player().stats.BaseDamage = 7.0f;
        for (int i = 0; i < 12; ++i) {
            enemy.TakeDamage(player(), 1.0f);
            out.hp.push_back(enemy.stats.CurrentHP);
            // A number still visible at a later hit is counted again. That is harmless here, as
            // both fights are sampled at the same moments.
            out.numbersShown += static_cast<int>(ShownNumbers().size());
            RunFrames(3, 0.02);
        }
        // One more draw exposes the generator's position: had an effect consumed a random number,
        // this value would differ even with equal damage.
        out.nextDraw = Random::Range(0.0f, 1.0f);
        return out;
    };
    Outcome withSparks = fight(41);
    // Every spark held out: each hit now finds the spark pool empty.
    RunFrames(100, 0.02);
    std::vector<GameObject*> held;
    while (GameObject* s = pool().PullObject("HitSpark")) held.push_back(s);
    // The huge timer stops the pulled sparks from returning themselves during the second fight.
    for (GameObject* s : held) s->GetComponent<DestroyAfterSeconds>()->timer = 1e9f;
    ASSERT_EQ(held.size(), 4u);
    Outcome without = fight(41);
    EXPECT_EQ(withSparks.hp, without.hp);
    EXPECT_EQ(withSparks.numbersShown, without.numbersShown);
    EXPECT_GT(without.numbersShown, 0) << "the damage numbers were not starved";
    EXPECT_EQ(withSparks.nextDraw, without.nextDraw);
}

TEST_F(EffectHooksTest, AnEnemyThatDiesBurstsInItsColourButOneThatIsSweptAwayDoesNot) {
    EXPECT_EQ(pool().WaitingCount(DeathBurstOnDeath::kEffect), 3) << "the pool build made none";
    // The first row sets the death flag by hand, the second places the enemy two units below the
    // floor with the flag clear. Both return to the pool within a frame, so the return alone must
    // not cause a burst.
    struct Case {
        const char* what;
        bool dies;
        Vector3 at;
    } cases[] = {
        {"killed", true, {3, 0, 1}},
        {"fell out of the world", false, {3, -2, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject& husk = Spawn("Husk", c.at);
        EntityOf(husk).Dead = c.dies;
        RunFrames(1);
        ASSERT_FALSE(husk.activeSelf()) << "the enemy returned itself";
        std::vector<GameObject*> bursts = Active(DeathBurstOnDeath::kEffect);
        if (!c.dies) {
            EXPECT_TRUE(bursts.empty());
            continue;
        }
        ASSERT_EQ(bursts.size(), 1u);
        EXPECT_EQ(bursts[0]->transform().position(), c.at);
        EXPECT_EQ(bursts[0]->transform().localScale(), Vector3(1.5f, 1.5f, 1.5f));
        EXPECT_EQ(PartColour(*bursts[0]), kHuskColour);
        EXPECT_FALSE(EntityOf(husk).Dead) << "the death flag is cleared as before";
        // These 0.6 s outlast the 0.5 s burst; otherwise it would still be out when the second
        // case expects none.
        RunFrames(30, 0.02);
    }
}

TEST_F(EffectHooksTest, TheBossIsAnnouncedOnceWherePlacedAndNotWhileThePoolIsBuilt) {
    EXPECT_EQ(pool().WaitingCount(BossEntrance::kEffect), 1);
    // Spawning activates and places the boss, but the announcement waits for a frame, and so it
    // appears at the final position.
    GameObject& boss = Spawn("Tyrant", {5, 0, 5});
    EXPECT_TRUE(Active(BossEntrance::kEffect).empty()) << "not before its first frame";
    RunFrames(1);
    std::vector<GameObject*> entrance = Active(BossEntrance::kEffect);
    ASSERT_EQ(entrance.size(), 1u);
    EXPECT_EQ(entrance[0]->transform().position(), Vector3(5, 0, 5));
    EXPECT_TRUE(boss.GetComponent<BossEntrance>()->announced());
    // Three seconds exceed the effect's 2 s. A second announcement after the first returned would
    // still be showing now, so an empty list also rules out a repeat.
    RunFrames(150, 0.02);
    EXPECT_TRUE(Active(BossEntrance::kEffect).empty()) << "announced once, then returned";
}

TEST_F(EffectHooksTest, ALevelUpFlaresAtThePlayerWithoutChangingTheOffers) {
    using Authored = Upgrade::ProcType;
    RecordingUpgrade a(journal_, "A", Authored::OnKill);
    RecordingUpgrade b(journal_, "B", Authored::OnKill);
    RecordingUpgrade c(journal_, "C", Authored::OnKill);
    RecordingUpgrade d(journal_, "D", Authored::OnKill);
    playerData().obtainableUpgrades = {&a, &b, &c, &d};
    GameObject& menu = CreateGameObject("UpgradeMenu");
    for (auto& button : ui().UpgradeButtons) {
        button = Ref<UpgradeButton>(
            CreateGameObject("Choice", &menu.transform()).AddComponent<UpgradeButton>());
    }
    playerBody().transform().SetPosition({1, 0, -4});
    // Triggers one level-up from a given seed and returns the upgrades offered together with the
    // next random number. The seed is set immediately before, so two calls can be compared
    // directly.
    auto levelUp = [&](uint32_t seed) {
        Random::InitState(seed);
        playerData().ApplyEXP(playerData().NextLevelUp);
        std::vector<const Upgrade*> offers;
        for (auto& button : ui().UpgradeButtons) {
            // A button without an object is recorded as null, which keeps offers and slots
            // aligned.
            offers.push_back(button ? button->AssignedUpgrade : nullptr);
        }
        // Puts the menu state back to gameplay so that the next call starts under the same
        // conditions.
        ui().menuState = MenuState::GAMEPLAY;
        return std::make_pair(offers, Random::Range(0, 1000));
    };
    auto flared = levelUp(9);
    // Guards the later comparison, which two empty offers would satisfy as well.
    EXPECT_NE(flared.first[0], nullptr);
    std::vector<GameObject*> flares = Active("LevelUpFlare");
    ASSERT_EQ(flares.size(), 1u);
    EXPECT_EQ(flares[0]->transform().position(), Vector3(1, 0, -4));
    // The only flare is still out: the next level-up finds none and must offer the same.
    auto plain = levelUp(9);
    // Compares the offers slot by slot and the draw that followed them, so an extra random number
    // taken by the flare would show up here.
    EXPECT_EQ(flared, plain);
    EXPECT_EQ(Active("LevelUpFlare").size(), 1u);
}

}  // namespace
}  // namespace orvo::test
