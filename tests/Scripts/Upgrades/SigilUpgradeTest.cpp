/*
 * Follows a sigil from its proc to its return to the pool: a proc pulls one out or refreshes a
 * live one, it shrinks steadily, and at nothing it goes back. The stack sets the starting size and
 * through it the lifetime. The fixture supplies the pool and the player, and SetUp gives the
 * player one sigil upgrade with a 6 s cooldown that the tests then proc by hand or by timer.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "Scripts/Entity/EntityHitbox.h"
#include "Scripts/Upgrades/SigilUpgrade.h"
#include "support/SummonFixture.h"

namespace orvo::test {
namespace {

class SigilUpgradeTest : public SummonTest {
  protected:
    void SetUp() override {
        // The base set-up comes first because the lines below already use the player.
        SummonTest::SetUp();
        sigil = std::make_unique<SigilUpgrade>(Effect("Sigil"));
        sigil->Cooldown = 6.0f;
        sigil->Apply(player());
    }
    float CooldownLeft() { return player().ContainerWithUpgrade(*sigil)->Cooldown.TimeLeft(); }
    static float Scale(GameObject& o) { return o.transform().localScale().x; }
    bool Listed(GameObject& o) {
        const auto& granted = playerData().UpgradeGrantedObjects;
        return std::find(granted.begin(), granted.end(), &o) != granted.end();
    }

    std::unique_ptr<SigilUpgrade> sigil;
};

TEST_F(SigilUpgradeTest, ASigilRefreshedAfterTwoSecondsIsBackAtFullSizeForAnotherFour) {
    sigil->Proc(player(), 1);
    ASSERT_EQ(Out("Sigil").size(), 1u);
    GameObject& placed = *Out("Sigil")[0];
    EXPECT_FLOAT_EQ(Scale(placed), 1.0f);
    EXPECT_TRUE(Listed(placed));
    EXPECT_EQ(placed.GetComponent<EntityHitbox>()->entity.get(), &player());
    // Moved away from where it was placed, so that a refresh which repositioned the sigil would be
    // noticed.
    const Vector3 spot{3.0f, 0.0f, -2.0f};
    placed.transform().SetPosition(spot);

    // 100 frames are 2 s, in which the scale falls from 1 to 0.5, or 0.25 a second. A full-size
    // sigil therefore lasts 4 s.
    RunFrames(100, 0.02);
    EXPECT_NEAR(Scale(placed), 0.5f, 1e-4f);
    EXPECT_NEAR(placed.transform().localScale().y, 0.5f, 1e-4f);
    sigil->Proc(player(), 1);
    EXPECT_EQ(Out("Sigil").size(), 1u) << "the live sigil is found again, not a second one";
    EXPECT_FLOAT_EQ(Scale(placed), 1.0f);
    EXPECT_EQ(placed.transform().position(), spot) << "refreshed where it stands";

    // Counted from the refresh, 195 frames are 3.9 s and ten more make 4.1 s, one check on each
    // side of the 4 s end.
    RunFrames(195, 0.02);
    EXPECT_TRUE(placed.activeSelf());
    RunFrames(10, 0.02);
    EXPECT_FALSE(placed.activeSelf()) << "shrunk away after 4 s: back in the pool";
    EXPECT_FALSE(Listed(placed));
    EXPECT_EQ(pool().WaitingCount("Sigil"), 2);
}

TEST_F(SigilUpgradeTest, AHigherStackPlacesALargerSigilThatLastsLonger) {
    sigil->Proc(player(), 8);
    GameObject& placed = *Out("Sigil")[0];
    // At 0.25 a second, a scale of 1.9862 lasts about 7.94 s, between the checks at 7.8 s and 8.0
    // s.
    EXPECT_NEAR(Scale(placed), 1.9862f, 1e-4f);
    RunFrames(390, 0.02);  // 7.8 s
    EXPECT_TRUE(placed.activeSelf());
    RunFrames(10, 0.02);
    EXPECT_FALSE(placed.activeSelf());
}

TEST_F(SigilUpgradeTest, EveryProcReArmsTheFullCooldownEvenWithNothingToPlace) {
    struct Case {
        const char* effect;
        float cooldown;
        int stack;
    };
    const Case cases[] = {
        {"Sigil", 6.0f, 5},       // no stack reduction
        {"Sigil", 1.0f, 1},       // no 2-second floor
        {"SpentSigil", 4.0f, 1},  // the pool has none
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.effect);
        SigilUpgrade kind(Effect(c.effect));
        kind.Cooldown = c.cooldown;
        kind.Apply(player());
        kind.Proc(player(), c.stack);
        EXPECT_FLOAT_EQ(player().ContainerWithUpgrade(kind)->Cooldown.TimeLeft(), c.cooldown);
        // The container points at kind, which ends with this pass of the loop, so it must be
        // removed before then.
        player().Upgrades.clear();
    }
    EXPECT_TRUE(Out("SpentSigil").empty());
}

TEST_F(SigilUpgradeTest, OfSeveralLiveSigilsTheLastListedIsRefreshed) {
    GameObject& first = *pool().PullObject("Sigil");
    GameObject& second = *pool().PullObject("Sigil");
    // Both are shrunk below full size, so the refreshed one can be told from the other.
    first.transform().SetLocalScale(0.3f);
    second.transform().SetLocalScale(0.3f);
    sigil->Proc(player(), 1);
    EXPECT_FLOAT_EQ(Scale(first), 0.3f);
    EXPECT_FLOAT_EQ(Scale(second), 1.0f);
}

TEST_F(SigilUpgradeTest, ATimedSigilIsKeptAliveByItsOwnProcs) {
    // The container made in SetUp keeps the trigger it was created with, so the upgrade is applied
    // afresh after the change.
    player().Upgrades.clear();
    sigil->ProcCondition = Upgrade::ProcType::OnTimer;
    sigil->Cooldown = 2.0f;
    sigil->Apply(player());
    RunFrames(1, 0.02);
    ASSERT_EQ(Out("Sigil").size(), 1u);
    GameObject& placed = *Out("Sigil")[0];
    float smallest = 1.0f;
    for (int i = 0; i < 500; ++i) {
        RunFrames(1, 0.02);
        smallest = std::min(smallest, Scale(placed));
    }
    EXPECT_TRUE(placed.activeSelf());
    EXPECT_EQ(Out("Sigil").size(), 1u);
    // The loop covers 10 s. Two seconds of shrinking end at 0.5, and the 0.02 tolerance allows
    // about four frames of 0.005 each.
    EXPECT_NEAR(smallest, 0.5f, 0.02f) << "refreshed every 2 s, never below half size";
}

}  // namespace
}  // namespace orvo::test
