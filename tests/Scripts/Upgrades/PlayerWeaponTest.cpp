/*
 * Checks that applying a PlayerWeapon puts its attack into the Player controller found through the
 * entity's EntityObject, and that a missing link or a missing attack leaves the current weapon in
 * place. SpawnPlayer has to run first in each test, since it creates the controller and gives it
 * the starting attack that later checks compare against.
 */
#include <gtest/gtest.h>

#include "Scripts/Player/Player.h"
#include "Scripts/Upgrades/PlayerWeapon.h"
#include "support/GameFixture.h"

namespace orvo::test {
namespace {

// An attack that counts its uses.
class CountingAttack : public EntityAttack {
  public:
    CountingAttack(float cooldown, bool melee) {
        Cooldown = cooldown;
        isMelee = melee;
    }
    void Execute(Entity& /*entity*/) const override { ++uses; }
    // Mutable because Execute is const but still has to count.
    mutable int uses = 0;
};

class PlayerWeaponTest : public GameTest {
  protected:
    // A player object with its controller, linked to the player's entity.
    Player& SpawnPlayer() {
        GameObject& body = CreateGameObject("Player");
        Player& controller = body.AddComponent<Player>();
        controller.AttackAbility = &starting;
        return controller;
    }

    CountingAttack starting{1.0f, true};
    CountingAttack bow{0.4f, false};
};

TEST_F(PlayerWeaponTest, TheLivePlayersNextAttackUsesTheNewWeapon) {
    Player& controller = SpawnPlayer();
    PlayerWeapon(&bow).Apply(playerEntity());
    EXPECT_EQ(controller.AttackAbility, &bow);
    EXPECT_TRUE(playerEntity().Upgrades.empty()) << "no container";

    playerEntity().stats.AttackRate = 1.0f;
    controller.Attack();
    EXPECT_EQ(bow.uses, 1);
    EXPECT_EQ(starting.uses, 0);
    // The bow's 0.4 s cooldown comes out halved at AttackRate 1. Its value also differs from the
    // starting attack's 1.0 s, so a cooldown taken from the old weapon would show.
    EXPECT_FLOAT_EQ(controller.AttackCooldownLeft(), 0.2f);
}

TEST_F(PlayerWeaponTest, WithoutALivePlayerControllerNothingChanges) {
    Player& controller = SpawnPlayer();
    GameObject& other = CreateGameObject("NotThePlayer");
    struct Case {
        const char* what;
        Ref<GameObject> object;
    };
    const Case cases[] = {
        {"an object without a controller", Ref<GameObject>(other)},
        {"no object", Ref<GameObject>()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        playerEntity().EntityObject = c.object;
        PlayerWeapon(&bow).Apply(playerEntity());
        EXPECT_EQ(controller.AttackAbility, &starting);
    }

    // The link is restored before the object is destroyed, so the unset reference at the end comes
    // from the destruction and not from the last case of the loop.
    playerEntity().EntityObject = Ref<GameObject>(controller.gameObject());
    Destroy(controller.gameObject());
    RunFrames(1);
    PlayerWeapon(&bow).Apply(playerEntity());  // the object is gone: its reference reads unset
    EXPECT_FALSE(playerEntity().EntityObject);
}

TEST_F(PlayerWeaponTest, AWeaponUpgradeWithoutAnAttackKeepsTheCurrentOne) {
    Player& controller = SpawnPlayer();
    PlayerWeapon().Apply(playerEntity());
    EXPECT_EQ(controller.AttackAbility, &starting);
}

}  // namespace
}  // namespace orvo::test
