/*
 * Drives player progression through the fixture's services: experience and level-ups, upgrade
 * offers on the three menu buttons, the reset for a new run and the loop that continues one. The
 * upgrades are recording doubles, so a test compares their addresses instead of game content.
 * Experience flows from ApplyEXP into the level, and a level-up fills the buttons and switches the
 * menu state. The tests read both of these back through Offered() and ui().menuState.
 */
#include <gtest/gtest.h>

#include <set>

#include "Scripts/UI/UpgradeButton.h"
#include "support/GameFixture.h"
#include "support/RecordingUpgrade.h"

namespace orvo::test {
namespace {

using Authored = Upgrade::ProcType;

class ProgressionTest : public GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        GameObject& menu = CreateGameObject("UpgradeMenu");
        // Each button slot gets a real component under one menu object, because an offer writes
        // its choice into AssignedUpgrade and Offered() dereferences every slot.
        for (auto& button : ui().UpgradeButtons) {
            button = Ref<UpgradeButton>(
                CreateGameObject("Choice", &menu.transform()).AddComponent<UpgradeButton>());
        }
        // Starting from GAMEPLAY makes a later UPGRADESELECT proof that an offer was made.
        ui().menuState = MenuState::GAMEPLAY;
    }
    std::vector<const Upgrade*> Offered() {
        std::vector<const Upgrade*> out;
        for (auto& b : ui().UpgradeButtons) out.push_back(b->AssignedUpgrade);
        return out;
    }
    // Declared before the four upgrades, which are constructed with it: members are initialised in
    // declaration order and destroyed in reverse.
    std::vector<RecordingUpgrade::Call> journal_;
    RecordingUpgrade a_{journal_, "A", Authored::OnKill};
    RecordingUpgrade b_{journal_, "B", Authored::OnKill};
    RecordingUpgrade c_{journal_, "C", Authored::OnKill};
    RecordingUpgrade d_{journal_, "D", Authored::OnKill};
};

TEST_F(ProgressionTest, ResetReturnsToTheStartWithPermanentUpgradesInOrder) {
    playerData().DefaultStats.MaxHP = 120.0f;
    // Three entries of a_ and one of b_ must end as two containers, a_ first with stack 3, in
    // order of first purchase.
    playerData().skillPointUpgrades = {&a_, &b_, &a_, &a_};
    playerData().EXP = 4;
    playerData().NextLevelUp = 29;
    playerEntity().stats.Level = 4;
    playerEntity().stats.CurrentHP = 3.0f;
    playerEntity().Dead = true;
    // Applied straight to the entity and not listed in skillPointUpgrades, so the reset has to
    // drop it.
    c_.Apply(playerEntity());

    playerData().ResetPlayer();
    EXPECT_EQ(playerData().EXP, 0);
    EXPECT_EQ(playerData().NextLevelUp, 5);
    EXPECT_EQ(playerEntity().stats.Level, 1);
    EXPECT_FLOAT_EQ(playerEntity().stats.CurrentHP, 120.0f);
    EXPECT_FALSE(playerEntity().Dead);
    ASSERT_EQ(playerEntity().Upgrades.size(), 2u) << "the run-only upgrade is gone";
    EXPECT_EQ(playerEntity().Upgrades[0].Upgrade, &a_);
    EXPECT_EQ(playerEntity().Upgrades[0].Stack, 3) << "bought three times: stack 3";
    EXPECT_EQ(playerEntity().Upgrades[1].Upgrade, &b_);
}

TEST_F(ProgressionTest, ExperienceGainsOneLevelPerCall) {
    playerData().obtainableUpgrades = {&a_, &b_, &c_};
    struct Case {
        std::vector<int> pickups;
        int level, exp, next;
    };
    // The threshold starts at 5 and grows by 8 per level: 5, 13, 21, 29. In the last case each
    // pickup meets its threshold exactly, giving three levels, level 4 and a next threshold of 29.
    // In the second, 3 + 2 reaches 5 and leaves 0.
    const Case cases[] = {
        {{3}, 1, 3, 5},
        {{3, 2}, 2, 0, 13},
        {{40}, 2, 0, 13},  // one level; the surplus of 35 is lost
        {{5, 13, 21}, 4, 0, 29},
    };
    for (const Case& c : cases) {
        playerData().ResetPlayer();
        for (int amount : c.pickups) playerData().ApplyEXP(amount);
        EXPECT_EQ(playerEntity().stats.Level, c.level) << c.pickups.size();
        EXPECT_EQ(playerData().EXP, c.exp);
        EXPECT_EQ(playerData().NextLevelUp, c.next);
    }
}

TEST_F(ProgressionTest, ALevelUpOffersThreeUpgradesAndPlaysItsSound) {
    playerData().obtainableUpgrades = {&a_, &b_, &c_};
    int before = PlaysOf(5);
    playerData().ApplyEXP(5);
    EXPECT_EQ(ui().menuState, MenuState::UPGRADESELECT);
    EXPECT_EQ(PlaysOf(5), before + 1);
    auto offered = Offered();
    EXPECT_EQ(std::set<const Upgrade*>(offered.begin(), offered.end()),
              (std::set<const Upgrade*>{&a_, &b_, &c_}))
        << "a pool of exactly three offers exactly those three";
    EXPECT_EQ(playerData().obtainableUpgrades.size(), 3u) << "the pool itself is never changed";
}

TEST_F(ProgressionTest, AnUpgradeListedTwiceCanFillTwoButtons) {
    playerData().obtainableUpgrades = {&a_, &a_, &b_, &c_};
    bool sawTwice = false;
    // The draw is random and one offer may leave out either entry of a_, so up to 200 offers are
    // made and the loop stops at the first that shows both.
    for (int i = 0; i < 200 && !sawTwice; ++i) {
        playerData().OfferUpgrades();
        auto offered = Offered();
        sawTwice = std::count(offered.begin(), offered.end(), &a_) == 2;
    }
    EXPECT_TRUE(sawTwice);
}

TEST_F(ProgressionTest, SmallOfferPoolsStillFillEveryButton) {
    struct Case {
        std::vector<const Upgrade*> pool;
        bool offers;
    };
    const Case cases[] = {{{}, false}, {{&a_}, true}, {{&a_, &b_}, true}};
    for (const Case& c : cases) {
        ui().menuState = MenuState::GAMEPLAY;
        // Cleared for each case, so that an upgrade left by the previous pool cannot pass for a
        // new offer.
        for (auto& b : ui().UpgradeButtons) b->AssignedUpgrade = nullptr;
        playerData().obtainableUpgrades = c.pool;
        playerData().OfferUpgrades();
        EXPECT_EQ(ui().menuState, c.offers ? MenuState::UPGRADESELECT : MenuState::GAMEPLAY);
        for (const Upgrade* u : Offered()) {
            if (c.offers) {
                // With fewer than three upgrades some must repeat, so the check is membership in
                // the pool and not distinctness.
                EXPECT_NE(std::find(c.pool.begin(), c.pool.end(), u), c.pool.end());
            } else {
                EXPECT_EQ(u, nullptr);
            }
        }
    }
}

TEST_F(ProgressionTest, LoopingKeepsTheProgress) {
    playerData().obtainableUpgrades = {&a_, &b_, &c_};
    a_.Apply(playerEntity());
    playerData().ApplyEXP(5);
    // The first 5 points reach level 2 and raise the threshold to 13; these 4 stay below it and
    // must survive the loop as EXP.
    playerData().ApplyEXP(4);
    playerEntity().stats.BaseDamage = 17.0f;
    game().Loop();
    RunFrames(2);
    EXPECT_EQ(playerEntity().stats.Level, 2);
    EXPECT_EQ(playerData().EXP, 4);
    EXPECT_EQ(playerData().NextLevelUp, 13);
    EXPECT_FLOAT_EQ(playerEntity().stats.BaseDamage, 17.0f);
    EXPECT_EQ(playerEntity().Upgrades.size(), 1u);
}

}  // namespace
}  // namespace orvo::test
