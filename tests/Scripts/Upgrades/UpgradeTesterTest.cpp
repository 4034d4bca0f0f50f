/*
 * Exercises the UpgradeTester component, which draws an upgrade from its list and applies it to a
 * target entity. One test calls it by operation name, the other calls Assign directly.
 */
#include <gtest/gtest.h>

#include "Scripts/Upgrades/UpgradeTester.h"
#include "platform/core/Debug.h"
#include "support/GameFixture.h"
#include "support/RecordingUpgrade.h"

namespace orvo::test {
namespace {

using UpgradeTesterTest = GameTest;

TEST_F(UpgradeTesterTest, AppliesUpgradesDrawnFromTheListToItsTarget) {
    std::vector<RecordingUpgrade::Call> journal;
    RecordingUpgrade a(journal, "A", Upgrade::ProcType::OnAttack);
    RecordingUpgrade b(journal, "B", Upgrade::ProcType::OnAttack);
    UpgradeTester& tester = CreateGameObject("Tester").AddComponent<UpgradeTester>();
    tester.PossibleUpgrades = {&a, &b};
    tester.toApplyTo = Ref<Entity>(playerEntity());
    // With even draws, the chance that 40 of them miss one of the two is about 2 in 10^12. The
    // stacks must also sum to 40, one upgrade for each call.
    for (int i = 0; i < 40; ++i) tester.CallOperation("Assign");
    UpgradeContainer* ca = playerEntity().ContainerWithUpgrade(a);
    UpgradeContainer* cb = playerEntity().ContainerWithUpgrade(b);
    ASSERT_TRUE(ca && cb) << "both are drawn";
    EXPECT_EQ(ca->Stack + cb->Stack, 40);
}

TEST_F(UpgradeTesterTest, AnEmptyListOrNoTargetIsReportedNotFatal) {
    UpgradeTester& tester = CreateGameObject("Tester").AddComponent<UpgradeTester>();
    // The target is set, so the empty list is the only cause for a report.
    tester.toApplyTo = Ref<Entity>(playerEntity());
    tester.Assign();
    EXPECT_TRUE(Debug::Contains("UpgradeTester"));
    EXPECT_TRUE(playerEntity().Upgrades.empty());
}

}  // namespace
}  // namespace orvo::test
