/*
 * Follows a single hit through Entity::TakeDamage, from being refused or accepted to the dodge,
 * the damage roll, the label, the counters and death, and ends with the per-frame upkeep. Tests
 * call TakeDamage on the victim with the attacker as argument, then compare HP, log lines, labels,
 * sound counts and recorded upgrade calls with values taken just before. Randomness is handled by
 * seeding, by forcing a chance to an extreme, or by enough repetitions for loose bounds to hold.
 * Since a hit normally makes the victim invulnerable, tests that strike repeatedly switch that off
 * first.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "Scripts/Entity/DamageNumber.h"
#include "platform/core/Debug.h"
#include "platform/core/Random.h"
#include "platform/math/Mathf.h"
#include "support/CombatFixture.h"

namespace orvo::test {
namespace {

using ProcType = Upgrade::ProcType;

class TakeDamageTest : public CombatTest {
  protected:
    // A victim that every hit reaches: no invulnerability after a hit.
    Entity& OpenEnemy(Vector3 position = {}) {
        Entity& e = MakeEnemy(position);
        // An increase of -1 scales the invulnerability time by 1 - 1 = 0, so back-to-back calls
        // are all accepted without running frames between them.
        e.stats.InvincibleIncrease = -1.0f;
        return e;
    }
};

// The base damage for which the next hit, drawn after seeding with `seed`, deals exactly
// `target` with every other modifier neutral.
float BaseDamageGiving(float target, uint32_t seed) {
    // This uses up the draw it predicts, so the caller must seed again with the same value before
    // the hit.
    Random::InitState(seed);
    float u = Random::Range(0.7f, 1.3f);
    float base = target / u;
    // target / u is rounded, so u * base can miss the target by a last digit. The loop moves base
    // to the neighbouring float on the side that is needed. It is bounded because some targets may
    // have no exact solution and would make base swing between two neighbours; the caller then has
    // to check the damage dealt.
    for (int i = 0; i < 64 && u * base != target; ++i) {
        base =
            std::nextafter(base, u * base < target ? std::numeric_limits<float>::infinity() : 0.0f);
    }
    return base;
}

TEST_F(TakeDamageTest, RefusedHitsLeaveNoTrace) {
    struct Case {
        const char* why;
        std::function<void(Entity& victim)> refuse;
    };
    // The first case lands a real hit whose invulnerability refuses the next one; the other two
    // change global state that blocks damage.
    const Case cases[] = {
        {"victim still invulnerable", [&](Entity& victim) { victim.TakeDamage(player(), 1.0f); }},
        {"upgrade selection open", [&](Entity&) { ui().menuState = MenuState::UPGRADESELECT; }},
        {"the player is dead", [&](Entity&) { player().Dead = true; }},
    };
    RecordingUpgrade onHit(journal_, "OnHit", ProcType::OnTakeDamage);
    RecordingUpgrade onDeal(journal_, "OnDeal", ProcType::OnDealDamage);
    RecordingUpgrade onKill(journal_, "OnKill", ProcType::OnKill);
    onDeal.Apply(player());
    onKill.Apply(player());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // Undoes what an earlier case left behind, so that each refusal has just one cause.
        ui().menuState = MenuState::GAMEPLAY;
        player().Dead = false;
        Entity& victim = MakeEnemy({3, 0, 0});
        onHit.Apply(victim);
        // Must run before HP is set and the counters are read, because the first case's own hit
        // lowers HP and adds a log line, a label and a sound.
        c.refuse(victim);
        victim.stats.CurrentHP = 5.0f;
        victim.stats.BaseDamage = 1000.0f;  // would be lethal if it landed
        // A position no entity stands at, so any write to LastHit would show.
        player().LastHit = {-9, -9, -9};
        const float invulnerable = victim.InvulnerableTimeLeft();
        const size_t calls = journal_.size(), lines = Debug::TotalLines();
        const int numbers = NumbersWaiting(), hitSounds = PlaysOf(2), deaths = PlaysOf(6);
        const int hits = game().HitsDealt;

        victim.TakeDamage(player(), 1.0f);

        EXPECT_EQ(victim.stats.CurrentHP, 5.0f);
        EXPECT_FALSE(victim.Dead);
        EXPECT_EQ(victim.InvulnerableTimeLeft(), invulnerable);
        EXPECT_EQ(player().LastHit, Vector3(-9, -9, -9));
        EXPECT_EQ(journal_.size(), calls) << "no upgrade fires";
        EXPECT_EQ(Debug::TotalLines(), lines) << "no log line";
        EXPECT_EQ(NumbersWaiting(), numbers) << "no number";
        EXPECT_EQ(PlaysOf(2), hitSounds);
        EXPECT_EQ(PlaysOf(6), deaths);
        EXPECT_EQ(game().HitsDealt, hits);
    }
}

TEST_F(TakeDamageTest, EffectsOfAnAcceptedHitComeInOrder) {
    Entity& victim = MakeEnemy({4, 1, -2});
    victim.stats.DodgeChance = 0.5f;
    victim.stats.InvincibleIncrease = -1.0f;  // every hit accepted
    RecordingUpgrade onHit(journal_, "OnHit", ProcType::OnTakeDamage);
    RecordingUpgrade onDeal(journal_, "OnDeal", ProcType::OnDealDamage);
    onHit.Apply(victim);
    onDeal.Apply(player());
    int takeProcs = 0, dealProcs = 0;
    onHit.onProc = [&](Entity& e) {
        ++takeProcs;
        EXPECT_EQ(&e, &victim);
        EXPECT_EQ(player().LastHit, Vector3(4, 1, -2)) << "LastHit is written before any proc";
        // Every accepted hit logs one damage value, evaded ones included, so at the nth call
        // exactly n - 1 are present if the roll has yet to come.
        EXPECT_EQ(LoggedDamage().size(), static_cast<size_t>(takeProcs - 1)) << "before the roll";
    };
    // Captured by reference: the loop below refreshes it before each hit and the callback compares
    // against it.
    float hpBefore = 0.0f;
    onDeal.onProc = [&](Entity& e) {
        ++dealProcs;
        EXPECT_EQ(&e, &player()) << "fires on the attacker";
        EXPECT_EQ(victim.stats.CurrentHP, hpBefore) << "before the hit points drop";
    };

    int landed = 0;
    for (int i = 0; i < 60; ++i) {
        // Refilling keeps the victim alive through 60 hits and makes any HP below 100 mean that
        // this hit landed.
        victim.stats.CurrentHP = hpBefore = 100.0f;
        // Cleared so that the check inside the callback cannot pass on the position left by the
        // previous hit.
        player().LastHit = {};
        victim.TakeDamage(player(), 1.0f);
        if (victim.stats.CurrentHP < 100.0f) ++landed;
    }
    EXPECT_EQ(takeProcs, 60) << "every accepted hit, dodged or not";
    EXPECT_EQ(dealProcs, landed) << "only landed hits";
    // At a dodge chance of 0.5 about 30 of 60 land; the wide bounds only rule out a dodge that
    // hardly ever or nearly always happens.
    EXPECT_GT(landed, 10);
    EXPECT_LT(landed, 50);
}

TEST_F(TakeDamageTest, InvulnerabilityAfterAHitFollowsInvincibleIncrease) {
    struct Case {
        float increase, seconds;
    };
    // The time is 0.025 s times 1 + increase: 0.025 for 0, 0.05 for 1 and 0 for -1. For -3 the
    // product would be -0.05, and it is held at 0.
    for (Case c : {Case{0.0f, 0.025f}, Case{1.0f, 0.05f}, Case{-1.0f, 0.0f}, Case{-3.0f, 0.0f}}) {
        Entity& victim = MakeEnemy();
        victim.stats.InvincibleIncrease = c.increase;
        victim.TakeDamage(player(), 1.0f);
        EXPECT_FLOAT_EQ(victim.InvulnerableTimeLeft(), c.seconds) << "increase " << c.increase;
    }
}

TEST_F(TakeDamageTest, DamageRangeWithArmourOne) {
    struct Case {
        float critChance, low, high;
        bool crits;
    };
    // A base damage of 10 spreads over 7 to 13, armour 1 halves that to 3.5 to 6.5, and a critical
    // hit doubles it back to 7 to 13.
    for (Case c : {Case{0.0f, 3.5f, 6.5f, false}, Case{1.0f, 7.0f, 13.0f, true}}) {
        SCOPED_TRACE(c.crits ? "critical" : "plain");
        // LoggedDamage and Count read the log, so the first case's lines must go before the second
        // is measured.
        Debug::Clear();
        Entity& victim = OpenEnemy();
        victim.stats.Armor = 1.0f;
        // 2000 hits of at most 13 remove 26000 HP, so the victim stays alive throughout.
        victim.stats.MaxHP = victim.stats.CurrentHP = 1e6f;
        player().stats.CritChance = c.critChance;
        const int hits = 2000;
        for (int i = 0; i < hits; ++i) victim.TakeDamage(player(), 1.0f);
        std::vector<float> damage = LoggedDamage();
        ASSERT_EQ(damage.size(), static_cast<size_t>(hits));
        float lo = damage[0], hi = damage[0];
        for (float d : damage) {
            lo = std::min(lo, d);
            hi = std::max(hi, d);
        }
        EXPECT_GE(lo, c.low - 1e-5f);
        EXPECT_LE(hi, c.high + 1e-5f);
        // The lowest and highest twentieth of an even spread should each receive about 100 of the
        // 2000 hits, so missing either one points to a narrower range. For plain hits the lower
        // limit is 3.5 + 0.05 * 3 = 3.65.
        EXPECT_LT(lo, c.low + 0.05f * (c.high - c.low)) << "the range is reached, not narrower";
        EXPECT_GT(hi, c.high - 0.05f * (c.high - c.low));
        EXPECT_EQ(Debug::Count("CRIT!"), c.crits ? static_cast<size_t>(hits) : 0u);
    }
}

TEST_F(TakeDamageTest, DamageNumbersRoundHalvesToEven) {
    struct Case {
        float damage;
        const char* shown;
        int counted;
    };
    // A half goes to the even neighbour: 1.5 shows 2, 12.5 shows 12, 13.5 shows 14. Both 0.4 and
    // 0.5 round to 0, which is shown as MISS and adds nothing to DamageDealt.
    const Case cases[] = {
        {0.4f, "MISS", 0}, {0.5f, "MISS", 0}, {1.5f, "2", 2}, {12.5f, "12", 12}, {13.5f, "14", 14},
    };
    uint32_t seed = 7;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.damage);
        Entity& victim = MakeEnemy();
        player().stats.BaseDamage = BaseDamageGiving(c.damage, ++seed);
        // Rewinds the generator so that the hit draws the same spread factor BaseDamageGiving
        // solved for.
        Random::InitState(seed);
        const int dealt = game().DamageDealt, hits = game().HitsDealt;
        const size_t shownBefore = ShownNumbers().size();

        victim.TakeDamage(player(), 1.0f);

        // Has to be exact, since a damage one float above 12.5 would round to 13 and the case
        // would no longer test a half.
        ASSERT_EQ(LoggedDamage().back(), c.damage) << "the hit dealt exactly this damage";
        EXPECT_FLOAT_EQ(victim.stats.CurrentHP, 100.0f - c.damage) << "HP loss is not rounded";
        std::vector<DamageNumber*> shown = ShownNumbers();
        ASSERT_EQ(shown.size(), shownBefore + 1);
        EXPECT_EQ(shown.back()->Numb->text, c.shown);
        EXPECT_EQ(game().DamageDealt - dealt, c.counted);
        EXPECT_EQ(game().HitsDealt - hits, 1) << "a landed hit counts even when shown as MISS";
    }
}

TEST_F(TakeDamageTest, DodgeChanceIsClampedBetweenZeroAndFourFifths) {
    // No labels, so that every run draws the same numbers (a label's placement draws one).
    while (pool().PullObject("DamageNumber")) {
    }
    // The pattern of landed hits for a fixed seed.
    auto landings = [&](float dodge) {
        // The same seed for each run means two runs can differ only through their dodge chance.
        Random::InitState(99);
        Entity& victim = OpenEnemy();
        victim.stats.DodgeChance = dodge;
        std::vector<bool> landed;
        for (int i = 0; i < 500; ++i) {
            victim.stats.CurrentHP = 100.0f;
            victim.TakeDamage(player(), 1.0f);
            landed.push_back(victim.stats.CurrentHP < 100.0f);
        }
        return landed;
    };
    const std::vector<bool> atCeiling = landings(0.8f);
    // Comparing the whole sequence of 500 outcomes is stricter than comparing shares: hits must
    // land at the very same draws.
    EXPECT_EQ(landings(1.5f), atCeiling) << "1.5 behaves as 0.8";
    const double landedShare = std::count(atCeiling.begin(), atCeiling.end(), true) / 500.0;
    // An expected 100 of 500 land; the tolerance accepts 75 to 125.
    EXPECT_NEAR(landedShare, 0.2, 0.05) << "about one hit in five still lands";
    for (float none : {0.0f, -0.5f}) {
        std::vector<bool> all = landings(none);
        EXPECT_EQ(std::count(all.begin(), all.end(), true), 500) << "dodge " << none;
    }
}

TEST_F(TakeDamageTest, LandedHitOnAnEnemyIsCyanOrWhiteAboveItAndCounted) {
    struct Case {
        float critChance;
        Color colour;
        size_t critLines;
    };
    for (Case c : {Case{0.0f, Color::cyan(), 0}, Case{1.0f, Color::white(), 1}}) {
        Debug::Clear();
        Entity& victim = MakeEnemy({5, 0, 7});
        player().stats.CritChance = c.critChance;
        const int sounds = PlaysOf(2), hits = game().HitsDealt, dealt = game().DamageDealt;
        victim.TakeDamage(player(), 1.0f);

        DamageNumber* number = ShownNumbers().back();
        EXPECT_EQ(number->Numb->color, c.colour);
        Vector3 at = number->transform().position();
        // The label is shifted sideways by a random amount of up to 0.25 from the victim's x of 5,
        // while it sits exactly 2 above on y and keeps z.
        EXPECT_GE(at.x, 4.75f);
        EXPECT_LE(at.x, 5.25f);
        EXPECT_FLOAT_EQ(at.y, 2.0f);
        EXPECT_FLOAT_EQ(at.z, 7.0f);
        const int n = Mathf::RoundToInt(LoggedDamage().back());
        EXPECT_EQ(number->Numb->text, std::to_string(n));
        EXPECT_EQ(PlaysOf(2), sounds + 1);
        EXPECT_EQ(game().HitsDealt, hits + 1);
        EXPECT_EQ(game().DamageDealt, dealt + n);
        EXPECT_EQ(Debug::Count("CRIT!"), c.critLines);
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test. For a critical hit it also means the CRIT! line was written earlier.
        EXPECT_EQ(Debug::LastLine().rfind("Damage Taken: ", 0), 0u) << "the log line comes last";
    }
}

TEST_F(TakeDamageTest, LandedHitOnThePlayerIsRedAboveItsBodyAndNotCounted) {
    Entity& enemy = MakeEnemy({9, 0, 9});
    // The player's body is a separate object from the one carrying its entity, so its position is
    // set on its own.
    playerBody().transform().SetPosition({1, 0, 2});
    const int sounds = PlaysOf(3), enemySounds = PlaysOf(2), hits = game().HitsDealt;
    player().TakeDamage(enemy, 1.0f);

    DamageNumber* number = ShownNumbers().back();
    EXPECT_EQ(number->Numb->color, Color::red());
    // Exactly 2 above the body, without the sideways shift that labels over enemies get.
    EXPECT_EQ(number->transform().position(), Vector3(1, 2, 2));
    EXPECT_LT(player().stats.CurrentHP, 100.0f);
    EXPECT_EQ(PlaysOf(3), sounds + 1);
    EXPECT_EQ(PlaysOf(2), enemySounds);
    EXPECT_EQ(game().HitsDealt, hits) << "hits on the player are not run statistics";
    EXPECT_EQ(enemy.LastHit, Vector3(1, 0, 2)) << "the position of the victim's body";
}

TEST_F(TakeDamageTest, EvadedHitShowsMissAboveTheEntitysOwnObjectWithoutRecolouring) {
    Entity& enemy = MakeEnemy({9, 0, 9});
    playerBody().transform().SetPosition({1, 0, 2});
    // Body and entity object stand apart so that the label's position reveals which was used: (-4,
    // 3, 0) is 3 above the entity's object.
    player().transform().SetPosition({-4, 0, 0});  // the object carrying the player's entity
    player().stats.DodgeChance = 0.8f;
    player().stats.InvincibleIncrease = -1.0f;
    // Landed hits on the player turn labels red, so a colour neither they nor enemy hits use shows
    // whether an evaded hit sets one.
    for (DamageNumber* n : AllNumbers()) n->Numb->color = Color::green();
    for (int i = 0; i < 40; ++i) {
        const size_t shownBefore = ShownNumbers().size();
        player().TakeDamage(enemy, 1.0f);
        // A landed hit is not what is wanted here: HP is refilled, so that the player survives,
        // and the next try follows. With an 0.8 dodge chance, 40 landed hits in a row are
        // practically impossible.
        if (player().stats.CurrentHP < 100.0f) {
            player().stats.CurrentHP = 100.0f;
            continue;
        }
        ASSERT_EQ(ShownNumbers().size(), shownBefore + 1);
        DamageNumber* miss = ShownNumbers().back();
        EXPECT_EQ(miss->Numb->text, "MISS");
        EXPECT_EQ(miss->transform().position(), Vector3(-4, 3, 0));
        EXPECT_EQ(miss->Numb->color, Color::green()) << "the colour it last had";
        return;
    }
    FAIL() << "no hit was evaded";
}

TEST_F(TakeDamageTest, DeathRunsAgainOnEveryAcceptedHitAtZeroHitPoints) {
    Entity& victim = OpenEnemy();
    victim.stats.CurrentHP = 1.0f;
    RecordingUpgrade onKill(journal_, "OnKill", ProcType::OnKill);
    onKill.Apply(player());
    audio().DisableSoundPlaying = true;  // the death sound bypasses the mute
    victim.TakeDamage(player(), 1.0f);
    EXPECT_TRUE(victim.Dead);
    // The hit deals more than the 1 HP left, and HP stops at 0 instead of going negative.
    EXPECT_EQ(victim.stats.CurrentHP, 0.0f);
    EXPECT_EQ(PlaysOf(6), 1);
    ASSERT_EQ(journal_.size(), 1u);
    EXPECT_EQ(journal_[0].entity, &player()) << "on-kill fires on the attacker";

    // The chance is capped at 0.8, so a few of these hits may still land; the counts below must
    // hold either way.
    victim.stats.DodgeChance = 1.0f;  // dodged or landed, the death step runs
    for (int i = 0; i < 3; ++i) victim.TakeDamage(player(), 1.0f);
    // One death from the first hit plus three more make 4, for the sound and for the on-kill
    // upgrade alike.
    EXPECT_EQ(PlaysOf(6), 4);
    EXPECT_EQ(journal_.size(), 4u);
    EXPECT_EQ(ui().menuState, MenuState::IDLE) << "an enemy's death does not end the run";
}

TEST_F(TakeDamageTest, ThePlayersDeathEndsTheRunAndStopsAllDamage) {
    Entity& enemy = MakeEnemy({9, 0, 9});
    ui().menuState = MenuState::GAMEPLAY;
    playerBody().transform().SetPosition({1, 0, 2});
    player().stats.CurrentHP = 1.0f;
    player().TakeDamage(enemy, 1.0f);

    EXPECT_TRUE(player().Dead);
    EXPECT_EQ(ui().menuState, MenuState::DEAD);
    EXPECT_FALSE(playerBody().activeSelf());
    // None waiting means that the marker came out of the pool.
    EXPECT_EQ(pool().WaitingCount("PlayerDead"), 0);
    GameObject* marker = FindActive("PlayerDead");
    ASSERT_NE(marker, nullptr);
    // Half a unit above where the body stood, although the body itself is now inactive.
    EXPECT_EQ(marker->transform().position(), Vector3(1, 0.5f, 2));

    const size_t lines = Debug::TotalLines();
    // A fresh enemy has no invulnerability of its own, so the player's death is what refuses this
    // hit.
    Entity& other = MakeEnemy();
    other.TakeDamage(player(), 1.0f);
    EXPECT_EQ(other.stats.CurrentHP, 100.0f) << "enemies take no damage any more";
    EXPECT_EQ(Debug::TotalLines(), lines);
}

TEST_F(TakeDamageTest, AHitWithoutADamageNumberIsStillResolved) {
    while (pool().PullObject("DamageNumber")) {
    }
    Entity& victim = MakeEnemy();
    victim.TakeDamage(player(), 1.0f);
    EXPECT_LT(victim.stats.CurrentHP, 100.0f);
    // Absolute counts work here because this is the first hit of a fresh fixture.
    EXPECT_EQ(game().HitsDealt, 1);
    EXPECT_EQ(LoggedDamage().size(), 1u);
    EXPECT_EQ(PlaysOf(2), 1);
}

TEST_F(TakeDamageTest, UpkeepRegeneratesWithinBoundsAndPausesForUpgradeSelection) {
    struct Case {
        float current, regeneration, expected;
    };
    // Regeneration is per second, so a 0.02 s frame applies a fiftieth of it: 99 + 2 is capped at
    // 100, 50 + 1 gives 51, and 0.5 - 1 is held at 0.
    for (Case c :
         {Case{99.0f, 100.0f, 100.0f}, Case{50.0f, 50.0f, 51.0f}, Case{0.5f, -50.0f, 0.0f}}) {
        Entity& e = MakeEnemy();
        e.stats.CurrentHP = c.current;
        e.stats.HPRegeneration = c.regeneration;
        RunFrames(1, 0.02);
        EXPECT_FLOAT_EQ(e.stats.CurrentHP, c.expected) << "regeneration " << c.regeneration;
        Destroy(e.gameObject());
    }

    Entity& e = MakeEnemy();
    e.stats.CurrentHP = 50.0f;
    e.stats.HPRegeneration = 10.0f;
    // A factor of 0 deals no damage, so HP stays at 50 while the hit still starts the
    // invulnerability timer.
    e.TakeDamage(player(), 0.0f);  // accepted: 0.025 s of invulnerability
    ui().menuState = MenuState::UPGRADESELECT;
    RunFrames(1, 0.02);  // the menu service keeps the time scale at 1 here
    // One frame of regeneration would have made it 50.2.
    EXPECT_FLOAT_EQ(e.stats.CurrentHP, 50.0f) << "no regeneration";
    // 0.025 - 0.02 leaves 0.005, so the timer ran for the whole frame.
    EXPECT_NEAR(e.InvulnerableTimeLeft(), 0.005f, 1e-6f) << "invulnerability still counts down";
}

}  // namespace
}  // namespace orvo::test
