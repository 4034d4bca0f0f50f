/*
 * Sets up a gameplay screen that a player can be controlled in, and builds the character from a
 * template made in code. SetUp provides the floor, the camera, fixed settings and the keyboard and
 * mouse scheme. A test must then call SpawnThePlayer before it uses player(), model() or body(),
 * which dereference the stored pointer.
 */
#include "support/PlayerFixture.h"

#include "platform/core/Layers.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/render/Camera.h"

namespace orvo::test {

void PlayerTest::SetUp() {
    CombatTest::SetUp();
    GameObject& floor = CreateGameObject("Floor");
    floor.layer = Layers::kMouseRaycast;
    // A box one unit high centred at -0.5 has its top at height 0.
    floor.transform().SetPosition({0, -0.5f, 0});
    floor.AddComponent<BoxCollider>().size = {100, 1, 100};

    camera_ = &CreateGameObject("Main Camera");
    camera_->tag = "MainCamera";
    camera_->transform().SetPosition({0, 12, 9});
    camera_->transform().SetRotation(Quaternion::Euler(55, 180, 0));
    camera_->AddComponent<Camera>();

    settingsManager().Autofire = false;
    settingsManager().AimWithMovement = false;
    UseKeyboardMouse();
    ui().menuState = MenuState::GAMEPLAY;
}

// The default height of 0.5 fits the capsule below: at 1.0 high, it reaches from the spawn point
// down to the floor at 0. A second call makes player_ point to the newer object.
Player& PlayerTest::SpawnThePlayer(Vector3 at) {
    Template t;
    t.name = "TestCharacter";
    t.position = at;
    t.build = [this](GameObject& o) {
        o.tag = "Player";
        Rigidbody& rb = o.AddComponent<Rigidbody>();
        (void)rb;
        CapsuleCollider& solid = o.AddComponent<CapsuleCollider>();
        solid.radius = 0.4f;
        solid.height = 1.0f;
        GameObject& m = CreateGameObject("Model", &o.transform());
        GameObject& offset = CreateGameObject("AttackOffset", &m.transform());
        // One unit ahead of the model along its own z axis, so the offset swings round as the
        // model turns.
        offset.transform().SetLocalPosition({0, 0, 1});
        // The mouse crosshair gets no parent, so it does not move along with the player. The
        // gamepad crosshair hangs under the model and turns with it, while the boss crosshair
        // hangs under the body.
        GameObject& mouse = CreateGameObject("MouseCrosshair");
        GameObject& pad = CreateGameObject("GamepadCrosshair", &m.transform());
        GameObject& boss = CreateGameObject("BossCrosshair", &o.transform());
        GameObject& touch = CreateGameObject("OnScreenControls", &o.transform());
        Player& p = o.AddComponent<Player>();
        p.PlayerModel = Ref<GameObject>(m);
        p.AttackOffset = Ref<GameObject>(offset);
        // The ability points to the fixture's own attack, so a test can read the number of attacks
        // from attack_.executed.
        p.AttackAbility = &attack_;
        p.MouseCrosshair = Ref<GameObject>(mouse);
        p.GamepadCrosshair = Ref<GameObject>(pad);
        p.BossCrosshair = Ref<GameObject>(boss);
        p.OnScreenControls = Ref<GameObject>(touch);
        p.anim = Ref<Animator>(m.AddComponent<Animator>());
    };
    GameObject& o = Instantiate(t);
    player_ = o.GetComponent<Player>();
    return *player_;
}

}  // namespace orvo::test
