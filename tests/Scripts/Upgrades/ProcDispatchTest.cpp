/*
 * Pins down when upgrades fire: which trigger reaches which containers, in what order, and how
 * each container's cooldown gates it. Recording upgrades write every call into the shared
 * journal_, and the tests compare its size or its names after triggers, hits or frames. Frames are
 * 0.02 s long, so frame counts convert directly into seconds of cooldown. Tests that check several
 * phases clear the journal between them.
 */
#include <gtest/gtest.h>

#include "support/CombatFixture.h"

namespace orvo::test {
namespace {

using Authored = Upgrade::ProcType;

class ProcDispatchTest : public CombatTest {
  protected:
    // Names of the upgrades that fired so far, in order.
    std::vector<std::string> Fired() const {
        std::vector<std::string> out;
        for (const auto& call : journal_) out.push_back(call.upgrade->UpgradeName);
        return out;
    }
};

TEST_F(ProcDispatchTest, EachTriggerFiresOnlyItsOwnContainersInTheOrderGained) {
    Entity& e = MakeEnemy();
    RecordingUpgrade attackB(journal_, "AttackB", Authored::OnAttack);
    RecordingUpgrade attackA(journal_, "AttackA", Authored::OnAttack);
    RecordingUpgrade hurt(journal_, "Hurt", Authored::OnTakeDamage);
    RecordingUpgrade kill(journal_, "Kill", Authored::OnKill);
    RecordingUpgrade timer(journal_, "Timer", Authored::OnTimer, -1.0f);
    RecordingUpgrade deal(journal_, "Deal", Authored::OnDealDamage, -1.0f);
    RecordingUpgrade spawn(journal_, "Spawn", Authored::OnSpawn);
    RecordingUpgrade none(journal_, "None", Authored::None);
    // AttackB is gained first and AttackA last, so the expected order matches neither the names
    // nor a grouping by trigger.
    for (const RecordingUpgrade* u :
         {&attackB, &hurt, &kill, &timer, &deal, &spawn, &none, &attackA}) {
        u->Apply(e);
    }
    attackA.Apply(e);  // a further stack keeps its place in the list

    struct Case {
        void (Entity::*trigger)();
        std::vector<std::string> fired;
    };
    const Case cases[] = {
        {&Entity::ProcOnAttack, {"AttackB", "AttackA"}},
        {&Entity::ProcOnTakeDamage, {"Hurt"}},
        {&Entity::ProcOnKill, {"Kill"}},
        {&Entity::ProcOnTimer, {"Timer"}},
        {&Entity::ProcOnDealDamage, {"Deal"}},
    };
    for (const Case& c : cases) {
        journal_.clear();
        (e.*c.trigger)();
        EXPECT_EQ(Fired(), c.fired);
        for (const auto& call : journal_) EXPECT_EQ(call.entity, &e);
    }
    journal_.clear();
    (e.*cases[0].trigger)();
    // Entry 1 is AttackA, the second attack upgrade gained; its two Apply calls show up as stack
    // 2.
    EXPECT_EQ(journal_[1].stack, 2);
    EXPECT_EQ(e.Upgrades.size(), 8u) << "OnSpawn and None are listed but never fire";
}

TEST_F(ProcDispatchTest, OnDealDamageFiresOnLandedHitsWhileItsTimerIsUp) {
    RecordingUpgrade deal(journal_, "Deal", Authored::OnDealDamage, 1.0f);
    deal.rearms = true;
    deal.Apply(player());
    // The container carries the dispatched number 5, not the authored value, which is numbered
    // differently.
    ASSERT_EQ(static_cast<int>(player().Upgrades[0].ProcCondition), 5);
    Entity& victim = MakeEnemy();
    // The victim has to take eight hits, six of them with no frame between, so that only the
    // upgrade's own timer can hold a proc back. The large HP keeps it alive throughout.
    victim.stats.InvincibleIncrease = -1.0f;
    victim.stats.MaxHP = victim.stats.CurrentHP = 1e6f;

    victim.TakeDamage(player(), 1.0f);
    EXPECT_EQ(journal_.size(), 1u);
    for (int i = 0; i < 5; ++i) victim.TakeDamage(player(), 1.0f);
    EXPECT_EQ(journal_.size(), 1u) << "gated while the re-armed timer runs";
    // 48 frames make 0.96 s of the 1 s timer. The three frames after the next hit bring it to 1.02
    // s, past the end with a margin for rounding.
    RunFrames(48, 0.02);
    victim.TakeDamage(player(), 1.0f);
    EXPECT_EQ(journal_.size(), 1u) << "0.04 s still to go";
    RunFrames(3, 0.02);
    victim.TakeDamage(player(), 1.0f);
    EXPECT_EQ(journal_.size(), 2u);
}

TEST_F(ProcDispatchTest, GatedUpgradesThatDoNotRearmFireOnEveryCheck) {
    // A new container starts ready, and nothing here sets its cooldown again, so the authored 5 s
    // never delays a call.
    RecordingUpgrade timer(journal_, "Timer", Authored::OnTimer, 5.0f);
    Entity& e = MakeEnemy();
    timer.Apply(e);
    RunFrames(10, 0.02);
    EXPECT_EQ(journal_.size(), 10u) << "every frame tick";
}

TEST_F(ProcDispatchTest, AReArmedTimerWithoutARunningCooldownFiresOnce) {
    RecordingUpgrade timer(journal_, "Timer", Authored::OnTimer, -1.0f);
    Entity& e = MakeEnemy();
    timer.Apply(e);
    // The authored -1 gives the container no running cooldown, so the 2 s set here stay on it. 200
    // frames are 4 s, twice what a running timer would need to fire again.
    timer.onProc = [&](Entity& owner) { owner.ContainerWithUpgrade(timer)->Cooldown.Set(2.0f); };
    RunFrames(200, 0.02);
    EXPECT_EQ(journal_.size(), 1u) << "HasCooldown false: the timer never runs down";
}

TEST_F(ProcDispatchTest, UpgradeSelectionFreezesCooldownsButReadyTimersStillFire) {
    RecordingUpgrade ready(journal_, "Ready", Authored::OnTimer, 0.0f);
    RecordingUpgrade waiting(journal_, "Waiting", Authored::OnTimer, 0.5f);
    waiting.rearms = true;
    Entity& e = MakeEnemy();
    ready.Apply(e);
    waiting.Apply(e);
    // Set by hand because a fresh container is ready at once and would otherwise fire in the first
    // frame.
    e.ContainerWithUpgrade(waiting)->Cooldown.Set(0.5f);
    ui().menuState = MenuState::UPGRADESELECT;
    // One second passes, twice the waiting time, so a cooldown that still ran in this menu state
    // would have fired.
    RunFrames(50, 0.02);
    EXPECT_EQ(Fired(), std::vector<std::string>(50, "Ready"));
    EXPECT_FLOAT_EQ(e.ContainerWithUpgrade(waiting)->Cooldown.TimeLeft(), 0.5f);
    EXPECT_FLOAT_EQ(player().InvulnerableTimeLeft(), 0.0f);

    journal_.clear();
    ui().menuState = MenuState::GAMEPLAY;
    RunFrames(25, 0.02);
    // 25 frames give 25 Ready calls, and 25 x 0.02 s = 0.5 s gives one Waiting call. That call
    // falls in the last frame and comes after Ready, which was gained first.
    ASSERT_EQ(journal_.size(), 26u) << "Ready each frame, Waiting once after 0.5 s";
    EXPECT_EQ(Fired().back(), "Waiting");
}

TEST_F(ProcDispatchTest, TimedUpgradesFireInEveryMenuState) {
    RecordingUpgrade ready(journal_, "Ready", Authored::OnTimer);
    ready.Apply(player());
    for (MenuState state : {MenuState::IDLE, MenuState::DEAD, MenuState::VICTORY}) {
        journal_.clear();
        ui().menuState = state;
        RunFrames(3, 0.02);
        // Two calls in three frames are enough, which leaves room for one frame without a tick
        // after the state change.
        EXPECT_GE(journal_.size(), 2u) << "state " << static_cast<int>(state);
    }
}

}  // namespace
}  // namespace orvo::test
