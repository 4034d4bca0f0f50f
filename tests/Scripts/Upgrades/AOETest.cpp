/*
 * Follows an area upgrade through a proc: the logged roll against the chance, the number of
 * objects pulled from the pool, their placing around the entity or its last hit, and the re-arming
 * of the cooldown. Most tests call Proc directly with a stack; one lets the frame loop fire it on
 * its timer. Rolls are read back from the debug log, and placed objects are found by asking the
 * fixture what is out of the pool. That pool is shared by all procs of a test, so loops hand the
 * objects back after each round.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>

#include "Scripts/Entity/EntityHitbox.h"
#include "Scripts/Entity/FloatText.h"
#include "Scripts/Upgrades/AOE.h"
#include "platform/core/Debug.h"
#include "support/SummonFixture.h"

namespace orvo::test {
namespace {

// Radians per degree, for std::sin and std::cos.
constexpr float kDegrees = 0.017453292f;

class AOETest : public SummonTest {
  protected:
    // Everything but the effect keeps its default, and some tests rely on that: unchanged settings
    // place two objects at stack 1 and use a chance of 0.1.
    AOE::Settings Areas() const {
        AOE::Settings s;
        s.EffectObject = Effect("Area");
        return s;
    }
    // An area upgrade owned by the player `stack` times.
    void Own(const AOE& aoe, int stack) {
        for (int i = 0; i < stack; ++i) aoe.Apply(player());
    }
    // The result of the lookup is dereferenced unchecked, so Own must have run for this upgrade
    // first.
    UpgradeContainer& Container(const AOE& aoe) { return *player().ContainerWithUpgrade(aoe); }
    // The roll of the last proc, read back from the log.
    static float LastRoll() {
        // Looks at the last line alone, so it has to be called before anything else is logged.
        std::string line = Debug::LastLine();
        // Searching from position 0 accepts the prefix at the very start only, and the 8 below
        // skips its length. This is an EXPECT because an ASSERT cannot be used in a function that
        // returns a value.
        EXPECT_EQ(line.rfind("Rolled: ", 0), 0u) << line;
        return std::strtof(line.c_str() + 8, nullptr);
    }
};

TEST_F(AOETest, CountAndChanceRollFollowTheStack) {
    struct Case {
        float chance;
        int stack;
        int count;
        float bound;
    };
    // Both columns move with the stack in whole steps of two. The count is 1 + (stack - 1) / 2 + 1
    // and the bound is 1 - chance * (stack / 2), with integer division: stack 7 at chance 0.1
    // gives 1 + 3 + 1 = 5 objects and 1 - 0.1 * 3 = 0.7. At chance 0.6 and stack 4 the bound would
    // be -0.2.
    const Case cases[] = {
        {0.1f, 1, 2, 1.0f},
        {0.1f, 2, 2, 0.9f},
        {0.1f, 3, 3, 0.9f},
        {0.1f, 4, 3, 0.8f},
        {0.1f, 5, 4, 0.8f},
        {0.1f, 6, 4, 0.7f},
        {0.1f, 7, 5, 0.7f},
        {0.1f, 8, 5, 0.6f},
        {0.1f, 9, 6, 0.6f},
        {0.1f, 10, 6, 0.5f},
        {0.1f, 11, 7, 0.5f},
        {0.5f, 2, 2, 0.5f},  // the bound has reached the chance: every roll passes
        {0.6f, 4, 3, 0.0f},  // clamped at 0
    };
    constexpr int kProcs = 400;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "chance " << c.chance << " stack " << c.stack);
        AOE::Settings s = Areas();
        s.RngChance = c.chance;
        s.EntityIsCenter = true;
        AOE aoe(s);
        int passed = 0;
        float highest = 0.0f;
        for (int i = 0; i < kProcs; ++i) {
            aoe.Proc(player(), c.stack);
            float roll = LastRoll();
            ASSERT_GE(roll, 0.0f);
            ASSERT_LE(roll, c.bound + 1e-6f);
            highest = std::max(highest, roll);
            int placed = static_cast<int>(Out("Area").size());
            // Either the whole count appears or nothing does; a roll equal to the chance still
            // passes.
            ASSERT_EQ(placed, roll <= c.chance ? c.count : 0) << "roll " << roll;
            passed += placed > 0;
            // The pool holds eight, so without this a second passing proc would soon come up short
            // and the count would fail.
            ReturnAll("Area");
        }
        EXPECT_GE(highest, c.bound * 0.98f) << "the roll reaches up to its bound";
        // A roll spread evenly over 0 to the bound passes with probability chance / bound: 0.1 /
        // 0.5 = 0.2 at stack 10. The first branch also keeps a bound of 0 out of the division.
        float expected = c.bound <= c.chance ? 1.0f : c.chance / c.bound;
        // With 400 procs a share of 0.2 has a standard deviation of 0.02, so 0.05 leaves room for
        // chance but not for a wrong bound.
        EXPECT_NEAR(static_cast<float>(passed) / kProcs, expected, 0.05f);
    }
}

TEST_F(AOETest, WithoutTheChanceRollEveryProcPlacesAndTheRollIsStillLogged) {
    AOE::Settings s = Areas();
    s.UseRng = false;
    AOE aoe(s);
    int aboveChance = 0;
    for (int i = 0; i < 30; ++i) {
        aoe.Proc(player(), 1);
        EXPECT_EQ(Out("Area").size(), 2u);
        aboveChance += LastRoll() > 0.1f;
        ReturnAll("Area");
    }
    EXPECT_EQ(RollTexts().size(), 30u);
    // At stack 1 rolls run up to 1, so about 27 of the 30 should lie above 0.1.
    EXPECT_GT(aboveChance, 20) << "rolls that would have failed placed all the same";
}

TEST_F(AOETest, TheRollIsLoggedInTheShortestFloatForm) {
    AOE::Settings s = Areas();
    s.RngChance = 0.6f;
    AOE aoe(s);
    aoe.Proc(player(), 4);  // bound clamped to 0
    EXPECT_EQ(Debug::LastLine(), "Rolled: 0");
    for (int i = 0; i < 20; ++i) {
        aoe.Proc(player(), 1);
        float roll = LastRoll();
        FloatText::Buffer digits;
        // Parses the logged text and formats the value again. The two strings agree only if the
        // log used the same short form, without padding or lost digits.
        EXPECT_EQ(Debug::LastLine(), "Rolled: " + std::string(FloatText::Format(roll, digits)));
        ReturnAll("Area");
    }
}

TEST_F(AOETest, UsingThePlayersFacingFansTheObjectsOutInFrontOfTheModel) {
    struct Case {
        int startingAmount;
        int stack;
        float yaw;
        std::vector<float> offsets;
    };
    // Neighbours stand 30 degrees apart and the group is centred on the yaw. Three objects give
    // -30, 0 and 30, two give -15 and 15, and a single one stands straight ahead.
    const Case cases[] = {
        {1, 3, 0.0f, {-30.0f, 0.0f, 30.0f}},
        {1, 3, 90.0f, {-30.0f, 0.0f, 30.0f}},
        {1, 3, 215.0f, {-30.0f, 0.0f, 30.0f}},
        {1, 1, 40.0f, {-15.0f, 15.0f}},
        {0, 1, 300.0f, {0.0f}},
    };
    const Vector3 body{2.0f, 0.0f, -1.0f};
    playerBody().transform().SetPosition(body);
    Player& controller = GivePlayerModel(0.0f);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "yaw " << c.yaw << " stack " << c.stack);
        // The yaw goes on the model and not on the body, so a fan that followed the body's
        // rotation would fail.
        controller.PlayerModel->transform().SetLocalEulerAngles({0.0f, c.yaw, 0.0f});
        AOE::Settings s = Areas();
        s.StartingAmount = c.startingAmount;
        s.UseRng = false;
        s.EntityIsCenter = true;
        s.UsePlayerRot = true;
        s.rotateObjects = true;
        s.AoeRadius = 3.0f;
        AOE aoe(s);
        aoe.Proc(player(), c.stack);
        std::vector<GameObject*> placed = Out("Area");
        ASSERT_EQ(placed.size(), c.offsets.size());
        // Compared by index, so the objects must come back in the order they were placed, lowest
        // offset first.
        for (size_t i = 0; i < placed.size(); ++i) {
            // Yaw is measured from the z axis towards x, hence sine for x and cosine for z. At yaw
            // 90 and offset 0 the direction is (1, 0, 0) and the object belongs at (5, 0, -1).
            float heading = (c.yaw + c.offsets[i]) * kDegrees;
            Vector3 outward(std::sin(heading), 0.0f, std::cos(heading));
            Vector3 at = placed[i]->transform().position();
            EXPECT_NEAR(at.x, body.x + 3.0f * outward.x, 1e-4f) << i;
            EXPECT_NEAR(at.y, body.y, 1e-4f) << i;
            EXPECT_NEAR(at.z, body.z + 3.0f * outward.z, 1e-4f) << i;
            Vector3 facing = placed[i]->transform().forward();
            EXPECT_NEAR(facing.x, outward.x, 1e-4f) << i;
            EXPECT_NEAR(facing.z, outward.z, 1e-4f) << i;
            auto* hitbox = placed[i]->GetComponent<EntityHitbox>();
            EXPECT_EQ(hitbox->entity.get(), &player());
            EXPECT_EQ(placed[i]->tag, "Hitbox_Player");
        }
        ReturnAll("Area");
    }
}

TEST_F(AOETest, WithoutThePlayersFacingTheyRingTheLastHitAtRandomAngles) {
    AOE::Settings s = Areas();
    s.UseRng = false;
    s.StartingAmount = 4;
    s.AoeRadius = 2.5f;
    AOE aoe(s);
    const Vector3 lastHit{5.0f, 1.0f, 5.0f};
    player().LastHit = lastHit;
    // Puts the body well away from the last hit, so a ring around the wrong centre is noticed.
    playerBody().transform().SetPosition({-7.0f, 0.0f, 0.0f});
    // Nine are wanted but the pool has eight, which is why eight are expected below.
    aoe.Proc(player(), 9);  // 4 + 4 + 1
    std::vector<GameObject*> placed = Out("Area");
    ASSERT_EQ(placed.size(), 8u);
    float spread = 0.0f;
    for (GameObject* o : placed) {
        Vector3 d = o->transform().position() - lastHit;
        EXPECT_NEAR(d.y, 0.0f, 1e-5f);
        EXPECT_NEAR(d.magnitude(), 2.5f, 1e-4f);
        EXPECT_EQ(o->transform().rotation(), Quaternion::identity()) << "not turned";
        spread = std::max(spread, Vector3::Distance(o->transform().position(),
                                                    placed[0]->transform().position()));
    }
    // Two points on a circle are further apart than its radius once their angles differ by more
    // than 60 degrees; equal angles would leave the spread at 0.
    EXPECT_GT(spread, 2.5f) << "angles differ";
}

TEST_F(AOETest, AFailedRollLeavesTheCooldownAtZeroAndRollsAgainNextFrame) {
    AOE::Settings s = Areas();
    s.EntityIsCenter = true;
    AOE aoe(s);
    aoe.Cooldown = 10.0f;
    aoe.ProcCondition = Upgrade::ProcType::OnTimer;
    Own(aoe, 1);
    int frames = 0;
    // The frame limit ends the loop if no roll ever passes; the checks below then fail instead of
    // the test hanging.
    while (Out("Area").empty() && frames < 200) {
        EXPECT_FLOAT_EQ(Container(aoe).Cooldown.TimeLeft(), 0.0f);
        RunFrames(1);
        ++frames;
        ASSERT_EQ(RollTexts().size(), static_cast<size_t>(frames)) << "one roll per frame";
    }
    ASSERT_GT(frames, 1) << "the seeded rolls fail at first";
    ASSERT_EQ(Out("Area").size(), 2u);
    EXPECT_FLOAT_EQ(Container(aoe).Cooldown.TimeLeft(), 10.0f);
    RunFrames(20);
    EXPECT_EQ(RollTexts().size(), static_cast<size_t>(frames)) << "no rolls while re-armed";
}

TEST_F(AOETest, ASuccessfulProcReArmsShorterWithTheStackButNeverBelowTwoSeconds) {
    struct Case {
        float cooldown;
        int stack;
        float rearmed;
    };
    // The cooldown loses a tenth for every two of the stack, then the floor of 2 applies. 10 at
    // stack 4 gives 10 * 0.8 = 8, while 3 at stack 11 gives 1.5 and is raised to 2.
    const Case cases[] = {
        {10.0f, 1, 10.0f}, {10.0f, 2, 9.0f}, {10.0f, 3, 9.0f}, {10.0f, 4, 8.0f},
        {10.0f, 5, 8.0f},  {1.0f, 1, 2.0f},  {3.0f, 11, 2.0f}, {10.0f, 20, 2.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "cooldown " << c.cooldown << " stack " << c.stack);
        AOE::Settings s = Areas();
        s.UseRng = false;
        // Even at stack 20 the count is -100 + 9 + 1 = -90, so a negative count has to place
        // nothing.
        s.StartingAmount = -100;  // nothing to place: the re-arm does not depend on it
        AOE aoe(s);
        aoe.Cooldown = c.cooldown;
        Own(aoe, c.stack);
        aoe.Proc(player(), c.stack);
        EXPECT_NEAR(Container(aoe).Cooldown.TimeLeft(), c.rearmed, 1e-5f);
        EXPECT_TRUE(Out("Area").empty());
        // Each round builds its own upgrade, so the list is emptied before that one goes out of
        // scope.
        player().Upgrades.clear();
    }
}

TEST_F(AOETest, AnEntityWithoutAnObjectNeitherRollsNorPlacesNorReArms) {
    AOE::Settings s = Areas();
    s.UseRng = false;
    AOE aoe(s);
    aoe.Cooldown = 5.0f;
    Own(aoe, 1);
    // Removed after Own, so there is a container whose cooldown would show a re-arm.
    player().EntityObject.reset();
    aoe.Proc(player(), 1);
    EXPECT_TRUE(RollTexts().empty());
    EXPECT_TRUE(Out("Area").empty());
    EXPECT_FLOAT_EQ(Container(aoe).Cooldown.TimeLeft(), 0.0f);
}

TEST_F(AOETest, AFanWithoutAPlayerModelPlacesNothingButStillReArms) {
    AOE::Settings s = Areas();
    s.UseRng = false;
    s.UsePlayerRot = true;
    AOE aoe(s);
    aoe.Cooldown = 5.0f;
    Own(aoe, 1);
    Entity& enemy = MakeEnemy({3.0f, 0.0f, 3.0f});
    struct Case {
        const char* what;
        std::function<void()> arrange;
    };
    // The order matters because each case builds on the one before. The first needs a player
    // object with no controller yet, the second adds one and takes its model away, and the third
    // drops the player object altogether.
    const Case cases[] = {
        {"a player object without a controller", [] {}},
        {"a controller without a model", [&] { GivePlayerModel(0.0f).PlayerModel.reset(); }},
        {"no player object", [&] { playerData().PlayerObject.reset(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.arrange();
        // Undoes the re-arm of the previous case, so the 5 seconds below come from this round.
        Container(aoe).Cooldown.Set(0.0f);
        aoe.Proc(player(), 1);
        aoe.Proc(enemy, 1);  // an enemy's fan also follows the player's model
        EXPECT_TRUE(Out("Area").empty());
        EXPECT_FLOAT_EQ(Container(aoe).Cooldown.TimeLeft(), 5.0f);
    }
}

TEST_F(AOETest, AnExhaustedPoolSkipsTheMissingObjectsAndStillReArms) {
    std::vector<GameObject*> held;
    // Takes six of the eight objects out beforehand.
    for (int i = 0; i < 6; ++i) held.push_back(pool().PullObject("Area"));
    AOE::Settings s = Areas();
    s.UseRng = false;
    s.EntityIsCenter = true;
    s.AoeRadius = 1.0f;
    AOE aoe(s);
    aoe.Cooldown = 4.0f;
    Own(aoe, 3);
    aoe.Proc(player(), 3);  // three wanted, two left
    EXPECT_EQ(pool().WaitingCount("Area"), 0);
    EXPECT_EQ(Out("Area").size(), 8u);
    for (GameObject* o : Out("Area")) {
        // Out also lists the six held objects, which the proc never touched; only the two it
        // placed are measured.
        if (std::find(held.begin(), held.end(), o) != held.end()) continue;
        // The body stands at the origin here, so the length of the position is the distance from
        // the centre.
        EXPECT_NEAR(o->transform().position().magnitude(), 1.0f, 1e-4f);
    }
    // Stack 3 takes off one tenth: 4 * 0.9 = 3.6.
    EXPECT_NEAR(Container(aoe).Cooldown.TimeLeft(), 3.6f, 1e-5f);
}

}  // namespace
}  // namespace orvo::test
