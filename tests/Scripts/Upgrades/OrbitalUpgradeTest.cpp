/*
 * Checks orbitals from the proc that spaces them around a circle to the frames that move them. A
 * proc pulls them from the pool, gives each an angle and a radius, and re-arms the cooldown; after
 * that each orbital advances its own angle and places itself around the player object. The tests
 * compare both the stored angle and the resulting position, with frame lengths chosen so that the
 * expected angle is easy to add up.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "Scripts/Entity/EntityHitbox.h"
#include "Scripts/Upgrades/OrbitalObject.h"
#include "Scripts/Upgrades/OrbitalUpgrade.h"
#include "support/SummonFixture.h"

namespace orvo::test {
namespace {

constexpr float kQuarterTurn = 1.5707964f;

class OrbitalUpgradeTest : public SummonTest {
  protected:
    // Turns the chance roll off, so a proc places its orbitals for certain; the test of failed
    // rolls turns it on again.
    OrbitalUpgrade::Settings Orbitals(int startingAmount, float radius = 3.0f) const {
        OrbitalUpgrade::Settings s;
        s.SpawnObject = Effect("Orbital");
        s.radius = radius;
        s.StartingAmount = startingAmount;
        s.UseRng = false;
        return s;
    }
    static OrbitalObject& Orbit(GameObject* o) { return *o->GetComponent<OrbitalObject>(); }
    // Where an orbital at `radians` on `radius` stands around `centre`.
    static Vector3 OnOrbit(Vector3 centre, float radians, float radius) {
        // Angle 0 lies on the negative x side and a quarter turn on the positive z side: radius 3
        // around the origin gives (-3, 0, 0), then (0, 0, 3).
        return centre + Vector3(-std::cos(radians) * radius, 0.0f, std::sin(radians) * radius);
    }
    static void ExpectNear(Vector3 a, Vector3 b) {
        EXPECT_NEAR(a.x, b.x, 1e-3f);
        EXPECT_NEAR(a.y, b.y, 1e-3f);
        EXPECT_NEAR(a.z, b.z, 1e-3f);
    }
};

TEST_F(OrbitalUpgradeTest, FourOrbitalsAQuarterTurnApartCircleThePlayerAtOneRadianPerSecond) {
    OrbitalUpgrade orbital(Orbitals(2));
    orbital.Proc(player(), 3);  // 2 + 1 + 1
    std::vector<GameObject*> placed = Out("Orbital");
    ASSERT_EQ(placed.size(), 4u);
    for (size_t i = 0; i < placed.size(); ++i) {
        // Slot i starts at i quarters of the turn, since four were wanted.
        EXPECT_NEAR(Orbit(placed[i]).Radians(), kQuarterTurn * static_cast<float>(i), 1e-6f);
        EXPECT_FLOAT_EQ(Orbit(placed[i]).Radius(), 3.0f);
        EXPECT_EQ(placed[i]->GetComponent<EntityHitbox>()->entity.get(), &player());
    }

    Vector3 centre{1.0f, 0.0f, 2.0f};
    // Moved after the orbitals were placed, so the positions below show that the centre is read
    // again as they circle.
    playerBody().transform().SetPosition(centre);
    RunFrames(25, 0.02);  // half a second
    for (size_t i = 0; i < placed.size(); ++i) {
        SCOPED_TRACE(i);
        float expected = kQuarterTurn * static_cast<float>(i) + 0.5f;
        EXPECT_NEAR(Orbit(placed[i]).Radians(), expected, 1e-4f);
        ExpectNear(placed[i]->transform().position(), OnOrbit(centre, expected, 3.0f));
    }

    centre = {-4.0f, 1.0f, 0.0f};
    playerBody().transform().SetPosition(centre);
    RunFrames(1, 0.02);
    ExpectNear(placed[0]->transform().position(), OnOrbit(centre, 0.52f, 3.0f));
}

TEST_F(OrbitalUpgradeTest, PastAFullTurnTheAngleStartsAgainFromZero) {
    // The upgrade is a temporary and gone after this statement; the orbital goes on circling
    // without it.
    OrbitalUpgrade(Orbitals(0)).Proc(player(), 1);
    ASSERT_EQ(Out("Orbital").size(), 1u);
    OrbitalObject& orbit = Orbit(Out("Orbital")[0]);
    // One step of 0.01 gives 6.28, still below a full turn of about 6.2832. The next passes it,
    // and the angle becomes exactly 0 rather than the 0.0068 left over.
    orbit.setRadians(6.27f);
    RunFrames(1, 0.01);
    EXPECT_NEAR(orbit.Radians(), 6.28f, 1e-5f);
    RunFrames(1, 0.01);
    EXPECT_EQ(orbit.Radians(), 0.0f) << "the overshoot is dropped";
    ExpectNear(orbit.transform().position(), OnOrbit({}, 0.0f, 3.0f));
}

TEST_F(OrbitalUpgradeTest, OrbitalsPerProcGrowWithTheStackAndTheRollIsNotLogged) {
    // With a starting amount of 0 the count is (stack - 1) / 2 + 1 in whole numbers, so stack 5
    // gives 2 + 1 = 3.
    const int expected[] = {1, 1, 2, 2, 3, 3};
    OrbitalUpgrade orbital(Orbitals(0));
    for (int stack = 1; stack <= 6; ++stack) {
        orbital.Proc(player(), stack);
        EXPECT_EQ(static_cast<int>(Out("Orbital").size()), expected[stack - 1]) << stack;
        ReturnAll("Orbital");
    }
    EXPECT_TRUE(RollTexts().empty());
}

TEST_F(OrbitalUpgradeTest, AFailedRollKeepsTheCooldownAtZeroUntilARollPasses) {
    OrbitalUpgrade::Settings s = Orbitals(1);
    s.UseRng = true;
    OrbitalUpgrade orbital(s);
    orbital.ProcCondition = Upgrade::ProcType::OnTimer;
    orbital.Cooldown = 1.0f;
    orbital.Apply(player());
    UpgradeContainer& own = *player().ContainerWithUpgrade(orbital);
    int frames = 0;
    // Ends after 300 frames even if no roll passes, so a failure cannot hang the test.
    while (Out("Orbital").empty() && frames < 300) {
        EXPECT_FLOAT_EQ(own.Cooldown.TimeLeft(), 0.0f);
        RunFrames(1);
        ++frames;
    }
    ASSERT_GT(frames, 1) << "the seeded rolls fail at first";
    EXPECT_EQ(Out("Orbital").size(), 2u);
    EXPECT_FLOAT_EQ(own.Cooldown.TimeLeft(), 2.0f) << "a cooldown of 1 re-arms to the 2 s floor";
}

TEST_F(OrbitalUpgradeTest, MissingOrbitalsLeaveTheirSlotsEmptyAndTheOthersKeepTheirAngles) {
    std::vector<GameObject*> held;
    // Leaves two of the six pooled orbitals for the proc.
    for (int i = 0; i < 4; ++i) held.push_back(pool().PullObject("Orbital"));
    OrbitalUpgrade orbital(Orbitals(2));
    orbital.Cooldown = 6.0f;
    orbital.Apply(player());
    orbital.Proc(player(), 3);  // four wanted, two left
    EXPECT_EQ(pool().WaitingCount("Orbital"), 0);
    std::vector<float> angles;
    for (GameObject* o : Out("Orbital")) {
        // Skips the held ones, whose angles this proc did not set.
        if (std::find(held.begin(), held.end(), o) == held.end())
            angles.push_back(Orbit(o).Radians());
    }
    ASSERT_EQ(angles.size(), 2u);
    EXPECT_FLOAT_EQ(angles[0], 0.0f);
    // The spacing comes from the four wanted, not from the two obtained.
    EXPECT_NEAR(angles[1], kQuarterTurn, 1e-6f) << "a quarter of the turn, not a half";
    // Stack 3 takes a tenth off the cooldown of 6.
    EXPECT_NEAR(player().ContainerWithUpgrade(orbital)->Cooldown.TimeLeft(), 5.4f, 1e-5f);
}

TEST_F(OrbitalUpgradeTest, ATemplateWithoutAnOrbitGoesStraightBackToThePool) {
    OrbitalUpgrade::Settings s = Orbitals(1);
    // Objects from this template have no OrbitalObject, so the proc cannot use them.
    s.SpawnObject = Effect("Plain");
    OrbitalUpgrade orbital(s);
    orbital.Cooldown = 3.0f;
    orbital.Apply(player());
    orbital.Proc(player(), 1);
    EXPECT_TRUE(Out("Plain").empty());
    // Both pulled objects are back, so a wrong template does not drain the pool. The cooldown is
    // re-armed all the same.
    EXPECT_EQ(pool().WaitingCount("Plain"), 2);
    EXPECT_FLOAT_EQ(player().ContainerWithUpgrade(orbital)->Cooldown.TimeLeft(), 3.0f);
}

TEST_F(OrbitalUpgradeTest, AnEntityWithoutAnObjectPlacesNothingAndKeepsItsCooldown) {
    OrbitalUpgrade orbital(Orbitals(3));
    orbital.Cooldown = 3.0f;
    orbital.Apply(player());
    // Unlike the unusable template above, a missing entity object ends the proc before the re-arm.
    player().EntityObject.reset();
    orbital.Proc(player(), 1);
    EXPECT_TRUE(Out("Orbital").empty());
    EXPECT_FLOAT_EQ(player().ContainerWithUpgrade(orbital)->Cooldown.TimeLeft(), 0.0f);
}

TEST_F(OrbitalUpgradeTest, OrbitalsFollowThePlayerWhoeverOwnsThemAndWaitWithoutOne) {
    Entity& enemy = MakeEnemy({9.0f, 0.0f, 9.0f});
    // The enemy never had the upgrade applied; a direct proc places the orbital without a
    // container.
    OrbitalUpgrade(Orbitals(0, 2.0f)).Proc(enemy, 1);
    ASSERT_EQ(Out("Orbital").size(), 1u);
    GameObject& orbital = *Out("Orbital")[0];
    EXPECT_EQ(orbital.tag, "Hitbox_Enemy");
    RunFrames(1, 0.02);
    // The centre is the player at the origin, although the owner stands at (9, 0, 9).
    ExpectNear(orbital.transform().position(), OnOrbit({}, 0.02f, 2.0f));

    playerData().PlayerObject.reset();
    Vector3 before = orbital.transform().position();
    RunFrames(5, 0.02);
    EXPECT_EQ(orbital.transform().position(), before);
    // One frame before the player object went and five after it: 6 * 0.02 = 0.12.
    EXPECT_NEAR(Orbit(&orbital).Radians(), 0.12f, 1e-5f) << "the angle still advances";
}

}  // namespace
}  // namespace orvo::test
