/*
 * Covers how an authored upgrade becomes an UpgradeContainer on an entity and what happens to it
 * as stacks come and go. CreateUpgradeContainer translates the trigger and cooldown, Apply adds a
 * container or raises its Stack, and Unapply lowers the stack and finally removes the container.
 * The last test follows the player's gains on to the upgrade display. RecordingUpgrade supplies
 * the upgrades, and its journal shows what a proc receives.
 */
#include <gtest/gtest.h>

#include <limits>

#include "Scripts/PlayerUpgradeBar.h"
#include "support/GameFixture.h"
#include "support/RecordingUpgrade.h"

namespace orvo::test {
namespace {

using Authored = Upgrade::ProcType;
using Dispatched = UpgradeContainer::ProcType;

// Counts redraws of the upgrade display.
struct RecordingUpgradeBar : PlayerUpgradeBar {
    int redraws = 0;
    // Keeps the address of the list it was handed, so a test can tell the player's own list from a
    // copy.
    const std::vector<UpgradeContainer>* drawn = nullptr;
    void Populate(const std::vector<UpgradeContainer>& container) override {
        ++redraws;
        drawn = &container;
    }
};

class UpgradeContainerTest : public GameTest {
  protected:
    Entity& MakeEntity() { return CreateGameObject("Enemy").AddComponent<Entity>(); }
    std::vector<RecordingUpgrade::Call> journal_;
};

TEST_F(UpgradeContainerTest, AuthoredTriggersMapToTheDispatchedNumbering) {
    struct Case {
        Authored authored;
        Dispatched dispatched;
        int dispatchedValue;
    };
    // OnSpawn and values outside the enumeration all map to None, so they are never dispatched.
    const Case cases[] = {
        {Authored::None, Dispatched::None, 0},
        {Authored::OnAttack, Dispatched::OnAttack, 1},
        {Authored::OnTakeDamage, Dispatched::OnTakeDamage, 2},
        {Authored::OnKill, Dispatched::OnKill, 3},
        {Authored::OnTimer, Dispatched::OnTimer, 4},
        {Authored::OnSpawn, Dispatched::None, 0},
        {Authored::OnDealDamage, Dispatched::OnDealDamage, 5},
        {static_cast<Authored>(42), Dispatched::None, 0},
        {static_cast<Authored>(-1), Dispatched::None, 0},
    };
    for (const Case& c : cases) {
        RecordingUpgrade upgrade(journal_, "U", c.authored);
        UpgradeContainer container = upgrade.CreateUpgradeContainer();
        EXPECT_EQ(container.ProcCondition, c.dispatched)
            << "authored " << static_cast<int>(c.authored);
        EXPECT_EQ(static_cast<int>(container.ProcCondition), c.dispatchedValue);
        EXPECT_EQ(container.Stack, 1);
        EXPECT_EQ(container.Upgrade, &upgrade);
    }
    // OnDealDamage is 6 when authored but 5 when dispatched, so casting one enumeration to the
    // other would pick the wrong trigger.
    EXPECT_EQ(static_cast<int>(Authored::OnDealDamage), 6);
}

TEST_F(UpgradeContainerTest, OnlyANonNegativeCooldownRunsAndItStartsReady) {
    struct Case {
        float cooldown;
        bool hasCooldown;
    };
    // Zero counts as a cooldown. NaN fails every ordered comparison, so a test for "at least 0"
    // turns it down, whereas a test for "below 0" would let it through.
    const Case cases[] = {{0.0f, true},
                          {2.5f, true},
                          {-1.0f, false},
                          {std::numeric_limits<float>::quiet_NaN(), false}};
    for (Case c : cases) {
        RecordingUpgrade upgrade(journal_, "U", Authored::OnTimer, c.cooldown);
        UpgradeContainer container = upgrade.CreateUpgradeContainer();
        EXPECT_EQ(container.HasCooldown, c.hasCooldown) << "cooldown " << c.cooldown;
        EXPECT_TRUE(container.Cooldown.Up()) << "ready at once";
    }
}

TEST_F(UpgradeContainerTest, GainsStackOnOneContainerAndTakeBacksShrinkIt) {
    Entity& e = MakeEntity();
    RecordingUpgrade first(journal_, "First", Authored::OnAttack);
    RecordingUpgrade second(journal_, "Second", Authored::OnAttack);
    RecordingUpgrade unowned(journal_, "Unowned", Authored::OnAttack);
    for (int i = 0; i < 3; ++i) first.Apply(e);
    second.Apply(e);
    ASSERT_EQ(e.Upgrades.size(), 2u);
    EXPECT_EQ(e.ContainerWithUpgrade(first)->Stack, 3);
    EXPECT_EQ(e.ContainerWithUpgrade(unowned), nullptr);
    e.ProcOnAttack();
    // Two entries for four gains: a container fires once however high its stack is.
    ASSERT_EQ(journal_.size(), 2u);
    EXPECT_EQ(journal_[0].stack, 3) << "procs receive the stack";

    struct Step {
        const RecordingUpgrade* takenBack;
        size_t containers;
        int firstStack;
    };
    // First starts at stack 3 and goes 2, 1, then leaves the list. The final step takes it back
    // once more and must find nothing to change, so the stack cannot fall below zero.
    const Step steps[] = {
        {&unowned, 2, 3},                   // not owned: nothing changes
        {&first, 2, 2},   {&second, 1, 2},  // stack 1: the container leaves
        {&first, 1, 1},   {&first, 0, 0},  {&first, 0, 0},
    };
    for (const Step& s : steps) {
        s.takenBack->Unapply(e);
        EXPECT_EQ(e.Upgrades.size(), s.containers) << "taking back " << s.takenBack->UpgradeName;
        // Looked up anew after each step, because a take-back may have removed the container or
        // moved it within the list.
        UpgradeContainer* c = e.ContainerWithUpgrade(first);
        EXPECT_EQ(c ? c->Stack : 0, s.firstStack);
    }
}

TEST_F(UpgradeContainerTest, ACooldownAndTriggerSurviveFurtherGains) {
    Entity& e = MakeEntity();
    RecordingUpgrade upgrade(journal_, "U", Authored::OnTimer, 4.0f);
    upgrade.Apply(e);
    // Set to 3, neither 0 nor the authored 4, so either kind of reset by the next gain would show.
    e.Upgrades[0].Cooldown.Set(3.0f);
    upgrade.Apply(e);
    EXPECT_FLOAT_EQ(e.Upgrades[0].Cooldown.TimeLeft(), 3.0f);
    EXPECT_EQ(e.Upgrades[0].Stack, 2);
}

TEST_F(UpgradeContainerTest, OnlyThePlayersGainsRedrawTheDisplay) {
    RecordingUpgradeBar& bar = CreateGameObject("UpgradeBar").AddComponent<RecordingUpgradeBar>();
    EXPECT_EQ(playerData().upgradeBar.get(), &bar) << "the bar registers itself at creation";
    EXPECT_EQ(bar.redraws, 1) << "and draws what the player owns";
    // Drops the redraw made at creation, so the counts below come from gains alone.
    bar.redraws = 0;
    RecordingUpgrade upgrade(journal_, "U", Authored::OnKill);

    upgrade.Apply(playerEntity());
    EXPECT_EQ(bar.redraws, 1);
    EXPECT_EQ(bar.drawn, &playerEntity().Upgrades);
    upgrade.Apply(playerEntity());
    EXPECT_EQ(bar.redraws, 2) << "a further stack redraws too";

    upgrade.Unapply(playerEntity());
    EXPECT_EQ(bar.redraws, 2) << "taking back does not redraw";
    upgrade.Apply(MakeEntity());
    EXPECT_EQ(bar.redraws, 2) << "another entity's gain does not redraw";

    // The frame lets the destruction go through, so the next gain meets a player without a
    // display.
    Destroy(bar.gameObject());
    RunFrames(1);
    upgrade.Apply(playerEntity());  // no display: nothing to redraw, no failure
    // Two gains, one take-back and one more gain leave 2, so the last Apply counted even without a
    // display.
    EXPECT_EQ(playerEntity().Upgrades[0].Stack, 2);
}

}  // namespace
}  // namespace orvo::test
