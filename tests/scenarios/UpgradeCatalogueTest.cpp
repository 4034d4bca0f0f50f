#include <gtest/gtest.h>

#include <set>

#include "Scripts/Entity/Entity.h"
#include "Scripts/Upgrades/Upgrade.h"
#include "authoring/ContentLibrary.h"
#include "authoring/GameContent.h"
#include "platform/core/Debug.h"
#include "support/SandboxFixture.h"

namespace orvo::test {
namespace {

using Authored = Upgrade::ProcType;

class UpgradeCatalogueTest : public SandboxTest {};

TEST_F(UpgradeCatalogueTest, EveryEntryIsCompleteAndTheCatalogueCoversEveryKindAndTrigger) {
    StartSandbox(0);
    const auto& upgrades = ContentLibrary::Get().upgrades();
    ASSERT_FALSE(upgrades.empty());
    std::set<int> ids;
    std::set<Authored> triggers;
    for (const Upgrade* u : upgrades) {
        SCOPED_TRACE(u->UpgradeName);
        EXPECT_NE(u->UpgradeName, "An Upgrade");
        EXPECT_FALSE(u->UpgradeDescription.empty());
        EXPECT_FALSE(u->UpgradeShortDescription.empty());
        EXPECT_NE(u->UpgradeIcon, nullptr);
        EXPECT_TRUE(ids.insert(u->ID).second) << "IDs are unique";
        triggers.insert(u->ProcCondition);
    }
    for (Authored t : {Authored::OnAttack, Authored::OnTakeDamage, Authored::OnKill,
                       Authored::OnTimer, Authored::OnDealDamage}) {
        EXPECT_TRUE(triggers.count(t)) << static_cast<int>(t);
    }
}

// Each upgrade, granted to the sandbox player on its own, fires through every trigger and a few
// seconds of play without a single error.
TEST_F(UpgradeCatalogueTest, EachUpgradeWorksOnTheSandboxPlayer) {
    StartSandbox(0);
    size_t count = ContentLibrary::Get().upgrades().size();
    for (size_t i = 0; i < count; ++i) {
        Engine::Get().Reset();
        GameContent::Unload();
        StartSandbox(i % 2 == 0 ? 0 : 1);
        const Upgrade* u = ContentLibrary::Get().upgrades()[i];
        SCOPED_TRACE(u->UpgradeName);
        Entity& player = *data().PlayerEntity;
        for (int gain = 0; gain < 3; ++gain) u->Apply(player);
        player.LastHit = data().PlayerObject->transform().position() + Vector3(0, 0, -3);
        input().Attack().SetHeld(true);
        for (int frame = 0; frame < 180; ++frame) {
            if (frame % 20 == 0) {
                player.ProcOnAttack();
                player.ProcOnTakeDamage();
                player.ProcOnDealDamage();
                player.ProcOnKill();
            }
            RunFrames(1, 1.0 / 60.0);
        }
        input().Attack().SetHeld(false);
        EXPECT_EQ(Debug::ErrorCount(), 0u) << Debug::LastLine();
        EXPECT_FALSE(player.Dead);
    }
}

}  // namespace
}  // namespace orvo::test
