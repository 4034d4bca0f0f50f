#pragma once

#include "Scripts/Player/Player.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/Rigidbody.h"
#include "support/CombatFixture.h"

namespace orvo::test {

// Counts the attacks it performs.
class CountingAttack : public EntityAttack {
  public:
    mutable int executed = 0;
    void Execute(Entity&) const override { ++executed; }
};

// A loaded gameplay screen with a floor on the "MouseRaycast" layer, the main camera above and
// behind the origin at the authored yaw of 180 degrees, and a player object built like a
// character template: a body with a rigid body and one solid capsule (which also meets enemy
// hitboxes, since those are triggers), a model with an attack offset, and the crosshairs.
class PlayerTest : public CombatTest {
  protected:
    void SetUp() override;

    Player& SpawnThePlayer(Vector3 at = {0, 0.5f, 0});
    Player& player() { return *player_; }
    GameObject& model() { return *player_->PlayerModel; }
    Rigidbody& body() { return *player_->GetComponent<Rigidbody>(); }
    InputSystem& input() { return InputSystem::Get(); }
    void UseGamepad() { input().SetControlScheme(InputSystem::kGamepadScheme); }
    void UseKeyboardMouse() { input().SetControlScheme(InputSystem::kKeyboardMouseScheme); }

    CountingAttack attack_;
    GameObject* camera_ = nullptr;
    Player* player_ = nullptr;
};

}  // namespace orvo::test
