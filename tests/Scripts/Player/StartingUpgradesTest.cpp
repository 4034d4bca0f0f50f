#include <gtest/gtest.h>

#include "Scripts/Player/StartingUpgrades.h"
#include "Scripts/Upgrades/StatBoost.h"
#include "support/GameFixture.h"

namespace orvo::test {
namespace {

// A character's trait comes once per run: with the first player object of the run, not again
// with the player objects of later loops, and again after the reset of a new run.
class StartingUpgradesTest : public GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        EntityStats block = StatBoost::NoChange();
        block.MaxHP = 40.0f;
        block.Armor = 0.3f;
        trait_ = std::make_unique<StatBoost>(block);
        playerData().DefaultStats.MaxHP = 100.0f;
        playerData().ResetPlayer();
    }
    // A player object of one gameplay screen, as the character's template makes it.
    void SpawnPlayerObject() {
        if (body_) Destroy(*body_);
        body_ = &CreateGameObject("Player");
        body_->AddComponent<StartingUpgrades>(std::vector<const Upgrade*>{trait_.get()});
        RunFrames(1);
    }
    std::unique_ptr<StatBoost> trait_;
    GameObject* body_ = nullptr;
};

TEST_F(StartingUpgradesTest, TheTraitIsGainedOncePerRun) {
    Entity& player = playerEntity();
    SpawnPlayerObject();
    ASSERT_NE(player.ContainerWithUpgrade(*trait_), nullptr);
    EXPECT_EQ(player.ContainerWithUpgrade(*trait_)->Stack, 1);
    EXPECT_FLOAT_EQ(player.stats.MaxHP, 140.0f);
    EXPECT_FLOAT_EQ(player.stats.CurrentHP, 140.0f);
    EXPECT_FLOAT_EQ(player.stats.Armor, 0.3f);

    SpawnPlayerObject();  // the next loop's gameplay screen
    EXPECT_EQ(player.ContainerWithUpgrade(*trait_)->Stack, 1);
    EXPECT_FLOAT_EQ(player.stats.MaxHP, 140.0f);

    playerData().ResetPlayer();  // a new run
    EXPECT_EQ(player.ContainerWithUpgrade(*trait_), nullptr);
    SpawnPlayerObject();
    EXPECT_EQ(player.ContainerWithUpgrade(*trait_)->Stack, 1);
    EXPECT_FLOAT_EQ(player.stats.MaxHP, 140.0f);
}

}  // namespace
}  // namespace orvo::test
