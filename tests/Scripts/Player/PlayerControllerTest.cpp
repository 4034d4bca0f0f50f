/*
 * Checks the player controller: attack timing, aiming, movement, pausing, contact damage and the
 * pointer towards a boss. Tests write input and stats, then either run whole frames or call one
 * step such as Move, SetPlayerModelRotation, Update or FixedUpdate, and read the body, model,
 * animator or menu state. Direct calls isolate a single step, while cooldowns and repeated contact
 * need frames because they run on game time. A frame lasts 0.02 s, and the expected counts are
 * worked out from that.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "Scripts/Enemies/Boss.h"
#include "Scripts/Entity/EntityHitbox.h"
#include "platform/input/InputRouter.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Camera.h"
#include "support/PlayerFixture.h"

namespace orvo::test {
namespace {

class PlayerControllerTest : public PlayerTest {
  protected:
    void SetUp() override {
        PlayerTest::SetUp();
        SpawnThePlayer();
        RunFrames(1);
        // The frame above can already fire an attack, so the count is zeroed for tests that expect
        // exact numbers.
        attack_.executed = 0;
    }
    // Lets the attack cooldown run out with nothing pressed.
    void Rest() {
        // Autofire and held buttons must be off before the loop; either could start a new attack
        // as soon as the cooldown ends and keep it from being seen at zero.
        settingsManager().Autofire = false;
        input().ClearAll();
        while (player().AttackCooldownLeft() > 0.0f) RunFrames(1);
    }
};

TEST_F(PlayerControllerTest, CreationLinksThePlayerToTheProgressionService) {
    // The progression data, the entity and the controller refer to one another, and all of these
    // links must be in place once the player exists.
    EXPECT_EQ(playerData().PlayerObject.get(), &player().gameObject());
    EXPECT_EQ(playerEntity().EntityObject.get(), &player().gameObject());
    EXPECT_EQ(player().entity.get(), &playerEntity());
    EXPECT_FALSE(player().OnScreenControls->activeSelf()) << "touch controls only on phones";
}

TEST_F(PlayerControllerTest, AutofireDecisionFollowsSchemeAimAndButton) {
    struct Case {
        bool gamepad, autofire;
        Vector2 aim;
        bool held;
        bool attacks;
    };
    // On a gamepad, autofire needs an aim beyond the dead zone: 0.5 fires and 0.05 does not. With
    // autofire off, even a full aim of 1 does nothing. Holding the button attacks in every
    // combination listed.
    const Case cases[] = {
        {false, false, {}, false, false},     {false, false, {}, true, true},
        {false, true, {}, false, true},  // mouse and keyboard: every frame
        {true, false, {1, 0}, false, false},  {true, false, {}, true, true},
        {true, true, {0.5f, 0}, false, true}, {true, true, {0.05f, 0}, false, false},
        {true, true, {}, true, true},         {true, true, {}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "gamepad " << c.gamepad << " autofire " << c.autofire
                                          << " aim " << c.aim.x << " held " << c.held);
        // A cooldown left from the previous case would block the attack and look like a decision
        // not to fire.
        Rest();
        c.gamepad ? UseGamepad() : UseKeyboardMouse();
        settingsManager().Autofire = c.autofire;
        input().Aim().SetValue(c.aim);
        input().Attack().SetHeld(c.held);
        int before = attack_.executed;
        RunFrames(1);
        EXPECT_EQ(attack_.executed > before, c.attacks);
    }
}

TEST_F(PlayerControllerTest, AttackCadenceFollowsTheAttackRate) {
    attack_.Cooldown = 1.0f;
    playerEntity().stats.AttackRate = 0.5f;
    input().Attack().SetHeld(true);
    RunFrames(1);
    EXPECT_EQ(attack_.executed, 1);
    // The rate shortens the wait to 1 / (1 + 0.5) = 2/3 s, and the same factor of 1.5 speeds up
    // the animation.
    EXPECT_NEAR(player().AttackCooldownLeft(), 2.0f / 3.0f, 1e-6f);
    EXPECT_FLOAT_EQ(player().anim->GetFloat("AttackSpeed"), 1.5f);
    EXPECT_EQ(player().anim->TriggerCount("Cast"), 1);
    // The first attack came on frame 1. After 33 more frames only 0.66 s have passed, after 34 it
    // is 0.68 s, so the second falls on frame 35.
    for (int frame = 2; frame <= 100; ++frame) {  // two seconds in all
        RunFrames(1);
        if (attack_.executed == 2) {
            EXPECT_EQ(frame, 35) << "34 frames of 0.02 s are the first to cover 2/3 s";
            break;
        }
    }
    // Frame 35 plus 34 is frame 69, where the third attack is due.
    RunFrames(34);
    EXPECT_EQ(attack_.executed, 3);
    attack_.isMelee = true;
    // Forty frames cover one cooldown of 34 but not two, so exactly one melee attack fits in.
    RunFrames(40);
    EXPECT_EQ(player().anim->TriggerCount("Melee"), 1);
}

TEST_F(PlayerControllerTest, ASlightPushMovesAtFullSpeedRelativeToTheCamera) {
    // The stick's direction counts and not how far it is pushed: 0.05 still gives the full speed
    // of 5. The dead zone for aiming does not apply to moving.
    input().Move().SetValue({0.05f, 0});
    player().Move();
    Vector3 v = body().velocity();
    // The camera's yaw of 180 degrees turns "right" on the stick into world -x.
    EXPECT_NEAR(v.x, -5.0f, 1e-4f);
    EXPECT_NEAR(v.z, 0.0f, 1e-4f);
    // The increase is a share added to 1, so 5 * 1.5 = 7.5, and the animation's speed gets the
    // same 1.5.
    playerEntity().stats.MoveIncrease = 0.5f;
    player().Move();
    EXPECT_NEAR(body().velocity().x, -7.5f, 1e-4f);
    EXPECT_FLOAT_EQ(player().anim->GetFloat("MoveSpeed"), 1.5f);
}

TEST_F(PlayerControllerTest, AFallSharesTheUnitLengthWithTheStick) {
    input().Move().SetValue({1, 0});
    body().SetVelocity({0, -5, 0});
    player().Move();
    Vector3 v = body().velocity();
    // The stick's 1 and the fall's -5 are normalised together, with length sqrt(26), so the
    // sideways part is 5 / sqrt(26), about 0.98 instead of 5. The fall itself keeps its -5.
    EXPECT_NEAR(std::fabs(v.x), 5.0f / std::sqrt(26.0f), 1e-4f);
    EXPECT_FLOAT_EQ(v.y, -5.0f);
    body().SetVelocity({0, 3, 0});
    input().Move().SetValue({0, 0});
    player().Move();
    EXPECT_EQ(body().velocity(), Vector3(0, 0, 0)) << "upward velocity is always removed";
}

TEST_F(PlayerControllerTest, ModelTurnsOnlyForAnAimBeyondTheDeadZone) {
    UseGamepad();
    Quaternion start = model().transform().rotation();
    struct Case {
        Vector2 aim, move;
        bool aimWithMove;
        bool turns;
    };
    // An aim of 0.05 lies inside the dead zone, and moving turns the model only when
    // AimWithMovement is on. The last case shows that a real aim turns it with no movement at all.
    const Case cases[] = {
        {{0.05f, 0}, {}, false, false},
        {{0.05f, 0}, {1, 0}, false, false},
        {{0.05f, 0}, {1, 0}, true, true},
        {{0, 1}, {}, false, true},
    };
    for (const Case& c : cases) {
        // Each case starts from the same rotation, so a turn made by an earlier one is not counted
        // again.
        model().transform().SetRotation(start);
        input().Aim().SetValue(c.aim);
        input().Move().SetValue(c.move);
        settingsManager().AimWithMovement = c.aimWithMove;
        player().SetPlayerModelRotation();
        bool turned = Quaternion::Angle(model().transform().rotation(), start) > 0.01f;
        EXPECT_EQ(turned, c.turns) << c.aim.x << "," << c.aim.y << " move " << c.move.x;
    }
    EXPECT_TRUE(player().GamepadCrosshair->activeSelf());
    EXPECT_FALSE(player().MouseCrosshair->activeSelf());
}

TEST_F(PlayerControllerTest, MouseAimFacesTheCrosshairAndIgnoresMisses) {
    Camera* cam = Camera::main();
    ASSERT_NE(cam, nullptr);
    // Point the mouse at the floor 4 units to the player's left in world terms.
    Vector3 target{-4, 0, 0};
    // Projecting a world point through the active camera gives a pointer position whose ray leads
    // back to that point, so the test needs no fixed pixel values.
    Vector3 screen = cam->WorldToScreenPoint(target);
    input().SetPointerPosition({screen.x, screen.y});
    // Only the state after sixty calls is checked, not how far a single call turns the model.
    for (int i = 0; i < 60; ++i) player().SetPlayerModelRotation();
    EXPECT_NEAR(player().MouseCrosshair->transform().position().x, -4.0f, 0.05f);
    Vector3 facing = model().transform().forward();
    EXPECT_NEAR(facing.x, -1.0f, 0.02f);
    EXPECT_NEAR(facing.z, 0.0f, 0.05f);

    // Nothing of the mouse layer under the pointer: the model and the crosshair stay.
    input().SetPointerPosition({screen.x, 100000.0f});
    Quaternion before = model().transform().rotation();
    Vector3 crosshair = player().MouseCrosshair->transform().position();
    player().SetPlayerModelRotation();
    // Exact equality is meant here: a miss must leave both untouched, not move them by a small
    // amount.
    EXPECT_EQ(model().transform().rotation(), before);
    EXPECT_EQ(player().MouseCrosshair->transform().position(), crosshair);
}

TEST_F(PlayerControllerTest, PauseTogglesOnlyBetweenPlayAndPause) {
    struct Case {
        MenuState from, to;
    };
    const Case cases[] = {{MenuState::GAMEPLAY, MenuState::PAUSE},
                          {MenuState::PAUSE, MenuState::GAMEPLAY},
                          {MenuState::UPGRADESELECT, MenuState::UPGRADESELECT},
                          {MenuState::VICTORY, MenuState::VICTORY}};
    for (const Case& c : cases) {
        ui().menuState = c.from;
        input().Pause().Perform();
        player().Update();
        EXPECT_EQ(ui().menuState, c.to) << static_cast<int>(c.from);
        // Update is called without a frame around it, so the test ends the action's frame itself
        // and keeps the press to one case.
        input().Pause().EndFrame();
    }
    ui().menuState = MenuState::GAMEPLAY;
    playerEntity().Dead = true;
    input().Pause().Perform();
    player().Update();
    EXPECT_EQ(ui().menuState, MenuState::GAMEPLAY) << "the dead do not pause";
}

// Through the input router, as the desktop backend feeds it: a click or a key pressed and
// released before the next frame attacks once and pauses once.
TEST_F(PlayerControllerTest, ATapWithinOneFrameAttacksOnceAndPausesOnce) {
    Rest();
    UseKeyboardMouse();
    InputRouter router;
    auto frame = [&] {
        // Events gathered by the router must reach the input before the frame runs, or that frame
        // would not see them.
        router.Apply(input());
        RunFrames(1);
    };
    ui().menuState = MenuState::GAMEPLAY;
    // Both events arrive before the frame, so code that looked only at whether the button is down
    // now would miss the click.
    router.MouseButtonDown(MouseButton::Left);
    router.MouseButtonUp(MouseButton::Left);
    frame();
    EXPECT_EQ(attack_.executed, 1);
    Rest();
    // The cooldown is over, so a click that lingered would fire a second attack in these frames.
    for (int i = 0; i < 5; ++i) frame();
    EXPECT_EQ(attack_.executed, 1);

    router.KeyDown(Key::Escape);
    router.KeyUp(Key::Escape);
    frame();
    EXPECT_EQ(ui().menuState, MenuState::PAUSE);
    // A press still reported in this frame would toggle the state back to gameplay.
    frame();
    EXPECT_EQ(ui().menuState, MenuState::PAUSE) << "one tap pauses once";
}

TEST_F(PlayerControllerTest, UpgradeSelectionAndVictoryHoldTheBodyStill) {
    // Both states must clear the velocity already there and make the body kinematic, so that
    // physics does not carry it on.
    for (MenuState s : {MenuState::UPGRADESELECT, MenuState::VICTORY}) {
        ui().menuState = s;
        body().SetVelocity({3, 0, 3});
        player().FixedUpdate();
        EXPECT_EQ(body().velocity(), Vector3::zero());
        EXPECT_TRUE(body().isKinematic);
    }
    ui().menuState = MenuState::GAMEPLAY;
    // The kinematic flag is undone by the next fixed step in gameplay, without any separate call
    // to resume.
    player().FixedUpdate();
    EXPECT_FALSE(body().isKinematic);
}

TEST_F(PlayerControllerTest, StayingInAnEnemyHitboxHurtsAtMostEveryQuarterSecond) {
    // The enemy owns the hitbox but stands far away, so only the spikes touch the player.
    Entity& enemy = MakeEnemy({20, 0, 20});
    GameObject& hazard = CreateGameObject("Spikes");
    hazard.transform().SetPosition(player().transform().position());
    hazard.tag = "Hitbox_Enemy";
    SphereCollider& zone = hazard.AddComponent<SphereCollider>();
    zone.isTrigger = true;
    zone.radius = 1.0f;
    EntityHitbox& hitbox = hazard.AddComponent<EntityHitbox>(&zone);
    hitbox.entity = Ref<Entity>(enemy);
    // With this much health, two seconds of hits should not kill the player and cut the count
    // short.
    playerEntity().stats.MaxHP = playerEntity().stats.CurrentHP = 1e6f;
    playerEntity().stats.InvincibleIncrease = -1.0f;  // no invulnerability of the entity's own
    RunFrames(1);
    int onEntry = hitbox.DealtHits();
    EXPECT_EQ(onEntry, 1) << "a fresh entry always reaches the hitbox";
    RunFrames(100);  // two seconds of staying
    int perStay = hitbox.DealtHits() - onEntry;
    // Two seconds hold eight quarters, but 0.25 s is not a whole number of 0.02 s frames. Rounded
    // up to 13 frames, or 0.26 s, only seven hits fit into 100 frames, so both counts are
    // accepted.
    EXPECT_GE(perStay, 7);
    EXPECT_LE(perStay, 8);
}

TEST_F(PlayerControllerTest, BossCrosshairPointsAtALiveBoss) {
    EXPECT_FALSE(player().BossCrosshair->activeSelf());
    GameObject& bossObject = CreateGameObject("Boss");
    bossObject.transform().SetPosition({10, 0.5f, 0});
    bossObject.AddComponent<Entity>();
    bossObject.AddComponent<Boss>();
    RunFrames(1);
    EXPECT_TRUE(player().BossCrosshair->activeSelf());
    // The boss stands along +x, so a pointer turned towards it has a forward x close to 1.
    EXPECT_NEAR(player().BossCrosshair->transform().forward().x, 1.0f, 1e-3f);
    // An inactive boss counts as gone even though its object still exists, and the next frame
    // hides the pointer.
    bossObject.SetActive(false);
    RunFrames(1);
    EXPECT_FALSE(player().BossCrosshair->activeSelf());
}

}  // namespace
}  // namespace orvo::test
