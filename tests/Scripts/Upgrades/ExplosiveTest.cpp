/*
 * Checks a blast that is pulled from the pool, scaled by the stack and placed at the entity or at
 * its last hit, depending on one setting. It makes no chance roll and does not re-arm its
 * cooldown, so on a timer it fires each frame while the pool of two lasts.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "Scripts/Entity/EntityHitbox.h"
#include "Scripts/Upgrades/Explosive.h"
#include "support/SummonFixture.h"

namespace orvo::test {
namespace {

class ExplosiveTest : public SummonTest {
  protected:
    Explosive Blasts(bool entityIsCenter) const {
        return Explosive(Explosive::Settings{Effect("Blast"), entityIsCenter});
    }
};

TEST_F(ExplosiveTest, OneBlastAtTheLastHitGrowingWithTheStack) {
    struct Case {
        int stack;
        float scale;
    };
    // The scales fit 0.5 * stack^0.33. Stack 8 gives 0.5 * 1.9862 = 0.9931, where an exact cube
    // root would give 1.
    const Case cases[] = {{1, 0.5f}, {2, 0.6285f}, {3, 0.7185f}, {8, 0.9931f}};
    Explosive explosive = Blasts(false);
    const Quaternion authored = Quaternion::Euler(0.0f, 45.0f, 0.0f);
    // Turns both pooled blasts, so it does not matter which one a proc pulls. They are out
    // together before ReturnAll; otherwise the same one might be turned twice.
    for (int i = 0; i < 2; ++i) pool().PullObject("Blast")->transform().SetRotation(authored);
    ReturnAll("Blast");
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "stack " << c.stack);
        player().LastHit = {4.0f, 0.5f, -2.0f};
        explosive.Proc(player(), c.stack);
        std::vector<GameObject*> placed = Out("Blast");
        ASSERT_EQ(placed.size(), 1u);
        GameObject& blast = *placed[0];
        EXPECT_NEAR(blast.transform().localScale().x, c.scale, 1e-4f);
        EXPECT_EQ(blast.transform().localScale().x, blast.transform().localScale().z);
        EXPECT_EQ(blast.transform().localScale().x, blast.transform().localScale().y);
        EXPECT_EQ(blast.transform().position(), player().LastHit);
        EXPECT_LT(Quaternion::Angle(blast.transform().rotation(), authored), 0.01f)
            << "its rotation is left alone";
        EXPECT_EQ(blast.GetComponent<EntityHitbox>()->entity.get(), &player());
        ReturnAll("Blast");
    }
}

TEST_F(ExplosiveTest, CentredOnTheEntityItStandsWhereTheEntityStands) {
    Entity& enemy = MakeEnemy({-3.0f, 0.0f, 6.0f});
    // Far from the entity, so using the wrong centre cannot pass.
    enemy.LastHit = {100.0f, 0.0f, 0.0f};
    Explosive explosive = Blasts(true);
    explosive.Proc(enemy, 1);
    ASSERT_EQ(Out("Blast").size(), 1u);
    EXPECT_EQ(Out("Blast")[0]->transform().position(), Vector3(-3.0f, 0.0f, 6.0f));
    EXPECT_EQ(Out("Blast")[0]->tag, "Hitbox_Enemy");
}

TEST_F(ExplosiveTest, AGatedExplosiveFiresOnEveryCheckUntilThePoolRunsDry) {
    Explosive explosive = Blasts(true);
    explosive.ProcCondition = Upgrade::ProcType::OnTimer;
    // The cooldown is set to 3 seconds and yet the second frame fires again, because the proc
    // leaves the time left at 0.
    explosive.Cooldown = 3.0f;
    explosive.Apply(player());
    RunFrames(1);
    EXPECT_EQ(Out("Blast").size(), 1u);
    RunFrames(1);
    EXPECT_EQ(Out("Blast").size(), 2u);
    RunFrames(3);
    EXPECT_EQ(Out("Blast").size(), 2u) << "none left to pull";
    EXPECT_FLOAT_EQ(player().ContainerWithUpgrade(explosive)->Cooldown.TimeLeft(), 0.0f);
    EXPECT_TRUE(RollTexts().empty()) << "no chance roll";
}

TEST_F(ExplosiveTest, WithoutAnObjectOnlyTheLastHitCanCentreIt) {
    // The first proc must give up before pulling: had it pulled first, a blast would be missing
    // from the two waiting.
    player().EntityObject.reset();
    player().LastHit = {1.0f, 2.0f, 3.0f};
    Blasts(true).Proc(player(), 1);
    EXPECT_TRUE(Out("Blast").empty()) << "nothing pulled for a centre that is not there";
    EXPECT_EQ(pool().WaitingCount("Blast"), 2);
    // The same entity without an object still gets a blast here, since the last hit is kept in the
    // entity itself.
    Blasts(false).Proc(player(), 1);
    ASSERT_EQ(Out("Blast").size(), 1u);
    EXPECT_EQ(Out("Blast")[0]->transform().position(), player().LastHit);
}

}  // namespace
}  // namespace orvo::test
