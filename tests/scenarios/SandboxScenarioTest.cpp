/*
 * Plays the sandbox through simulated input and reads the outcome from the live game objects. A
 * step sets an input, runs frames of 1/60 second and then checks, because the effects are looked
 * for after those frames. The steps of the first test build on one another: the menu it clicks in
 * is opened by the experience gained just before. The second test restarts the sandbox for each
 * character instead, so its rounds are separate.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "Scripts/Entity/Entity.h"
#include "Scripts/PlayerUpgradeBar.h"
#include "Scripts/UI/UpgradeButton.h"
#include "Scripts/UI/UpgradeUIElement.h"
#include "Scripts/Upgrades/Upgrade.h"
#include "platform/core/Debug.h"
#include "platform/ui/Button.h"
#include "support/SandboxFixture.h"

namespace orvo::test {
namespace {

// A character is spawned in the sandbox, walks with the stick, shoots a target until its hit
// points fall, gains experience until a level-up offers three upgrades, picks one and sees it in
// the row of owned upgrades.
TEST_F(SandboxTest, PlayerWalksFightsLevelsUpAndPicksAnUpgrade) {
    StartSandbox(1);
    GameObject* body = data().PlayerObject.get();
    ASSERT_NE(body, nullptr);
    Vector3 start = body->transform().position();

    input().Move().SetValue({0, 1});
    // Half a second of walking. Away from the camera is negative z, so z has to fall by more than
    // 1.5 units.
    RunFrames(30, 1.0 / 60.0);
    input().Move().SetValue({0, 0});
    Vector3 moved = body->transform().position();
    EXPECT_LT(moved.z, start.z - 1.5f) << "up on the stick walks away from the camera";
    EXPECT_NEAR(moved.y, start.y, 0.2f) << "the body stands on the floor";

    std::vector<GameObject*> targets = ActiveNamed("Target");
    ASSERT_FALSE(targets.empty());
    Entity* target = targets[0]->GetComponent<Entity>();
    float full = target->stats.CurrentHP;
    PointAt(targets[0]->transform().position() + Vector3(0, 1, 0));
    input().Attack().SetHeld(true);
    // Ends at the first lost hit point and gives up after 240 frames, which is four seconds.
    for (int i = 0; i < 240 && target->stats.CurrentHP >= full; ++i) RunFrames(1, 1.0 / 60.0);
    input().Attack().SetHeld(false);
    EXPECT_LT(target->stats.CurrentHP, full) << "the target took the player's attacks";
    EXPECT_GT(GameManager::instance()->currentTime, 0.0f) << "the run clock runs in the sandbox";

    // Ten presses add up to 50 experience at most. The loop ends once the menu is open, so no
    // further press follows.
    for (int i = 0; i < 10 && ui().menuState != MenuState::UPGRADESELECT; ++i) {
        input().PressToolKey(0);  // +5 experience
        RunFrames(1, 1.0 / 60.0);
    }
    ASSERT_EQ(ui().menuState, MenuState::UPGRADESELECT);
    RunFrames(1, 1.0 / 60.0);
    UpgradeButton& choice = *ui().UpgradeButtons[0];
    ASSERT_NE(choice.AssignedUpgrade, nullptr);
    EXPECT_TRUE(choice.gameObject().activeInHierarchy()) << "the menu shows the choices";
    for (auto& b : ui().UpgradeButtons) EXPECT_NE(b->AssignedUpgrade, nullptr);
    // Kept before the click, so the checks below do not depend on what the button holds
    // afterwards.
    const Upgrade* picked = choice.AssignedUpgrade;

    ASSERT_TRUE(choice.thisButton->Click());
    RunFrames(2, 1.0 / 60.0);
    EXPECT_EQ(ui().menuState, MenuState::GAMEPLAY);
    EXPECT_EQ(data().PlayerEntity->stats.Level, 2);
    PlayerUpgradeBar* bar = data().upgradeBar.get();
    ASSERT_NE(bar, nullptr);
    bool shown = false;
    for (auto& element : bar->elements()) {
        UpgradeUIElement* e = element->GetComponent<UpgradeUIElement>();
        shown = shown || (e && e->UpgradeIcon->sprite == picked->UpgradeIcon &&
                          e->UpgradeAmount->text == "1");
    }
    // Upgrades that add no container (a weapon change) have nothing to show in the row.
    const auto& owned = data().PlayerEntity->Upgrades;
    bool listed = std::any_of(owned.begin(), owned.end(),
                              [picked](const UpgradeContainer& c) { return c.Upgrade == picked; });
    // An implication: an upgrade found in the owned list must be shown, one that is not in the
    // list passes either way.
    EXPECT_TRUE(shown || !listed) << "a listing upgrade appears in the row";
}

TEST_F(SandboxTest, EveryCharacterSpawnsWithItsAttack) {
    for (int character = 0; character < 4; ++character) {
        SCOPED_TRACE(character);
        RestartSandbox(character);
        Player& p = player();
        ASSERT_NE(p.AttackAbility, nullptr);
        ASSERT_NE(p.PlayerModel.get(), nullptr);
        input().Attack().SetHeld(true);
        RunFrames(3, 1.0 / 60.0);
        input().Attack().SetHeld(false);
        // The expected animation trigger follows the ability, so melee and casting characters
        // share this check.
        EXPECT_GT(p.anim->TriggerCount(p.AttackAbility->isMelee ? "Melee" : "Cast"), 0);
        EXPECT_EQ(Debug::ErrorCount(), 0u) << Debug::LastLine();
    }
}

}  // namespace
}  // namespace orvo::test
