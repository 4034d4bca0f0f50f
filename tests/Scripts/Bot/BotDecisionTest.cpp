/*
 * Checks the bot's decisions on hand-built situations, without running a game. A test fills a
 * BotSituation with threats, pickups and health, asks BotFighter for a heading or an aim, and
 * judges the direction by its x and z parts, so the choice among neighbouring headings stays free.
 * A heading is an index, with -1 for standing still. BotUpgradeChoice is tested apart, from a
 * table of offers.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "Scripts/Bot/BotFighter.h"
#include "Scripts/Bot/BotUpgradeChoice.h"
#include "platform/math/Vector3.h"

namespace orvo {
namespace {

// The bot's choices from a made-up look at a run, on an open floor unless a case walls it in.
class BotDecisionTest : public ::testing::Test {
  protected:
    static BotSituation At(Vector3 player) {
        BotSituation s;
        s.player = player;
        return s;
    }
    static bool OpenFloor(Vector3) { return true; }
    int Heading(const BotSituation& s, const BotFighter::Walkable& walkable = OpenFloor) {
        return fighter_.ChooseHeading(s, walkable, -1);
    }
    // Takes a real heading only; the tests mostly rule out -1 with ASSERT_GE before they call it.
    static Vector3 Towards(int heading) {
        return BotFighter::Direction(heading, BotFighter::kHeadings);
    }

    // Declared before fighter_, which is constructed from it: members are initialised in order of
    // declaration.
    BotSettings settings_;
    BotFighter fighter_{settings_, 1};
};

TEST_F(BotDecisionTest, KitesAwayFromWhereTheEnemiesCrowd) {
    BotSituation s = At({0, 0, 0});
    // A pack to the east and one straggler to the north-west.
    for (int i = 0; i < 6; ++i) s.threats.push_back({{3.0f, 0, -1.0f + 0.4f * i}});
    // Six enemies stand at x = 3, with z from -1 to 1, against this single one. Running due west
    // from the pack is fine, but the dot product below 0.9 keeps the heading about 26 degrees or
    // more off the line to the straggler.
    s.threats.push_back({{-3.0f, 0, 3.0f}});
    int h = Heading(s);
    ASSERT_GE(h, 0);
    EXPECT_LT(Towards(h).x, -0.3f) << "away from the pack";
    EXPECT_LT(Vector3::Dot(Towards(h), Vector3{-1, 0, 1}.normalized()), 0.9f)
        << "not straight into the straggler";
}

TEST_F(BotDecisionTest, GoesForNearbyExperienceWhenNothingThreatens) {
    BotSituation s = At({5, 0, 5});
    // The pickups lie 7 and 25 units away, the nearer one straight along +z.
    s.experience = {{5, 0, 12}, {30, 0, 5}};
    int h = Heading(s);
    ASSERT_GE(h, 0);
    EXPECT_GT(Towards(h).z, 0.9f) << "toward the nearer pickup, within reach";

    BotSituation far = At({0, 0, 0});
    far.experience = {{40, 0, 0}};
    EXPECT_EQ(Heading(far), -1) << "nothing near: it stands and shoots";
}

TEST_F(BotDecisionTest, HeartsComeFirstWhenHurt) {
    BotSituation s = At({0, 0, 0});
    s.experience = {{0, 0, 5}};
    // The heart is farther off than the experience, 8 units against 5, so distance alone would not
    // explain the choice of the heart.
    s.hearts = {{0, 0, -8}};
    s.health = 0.3f;
    int h = Heading(s);
    ASSERT_GE(h, 0);
    EXPECT_LT(Towards(h).z, -0.9f);
    s.health = 0.9f;
    EXPECT_GT(Towards(Heading(s)).z, 0.9f) << "healthy, experience again";
}

TEST_F(BotDecisionTest, NeverHeadsWhereThereIsNoFloor) {
    BotSituation s = At({0, 0, 0});
    s.threats.push_back({{-2.0f, 0, 0}});  // the way out would be east...
    auto wallToTheEast = [](Vector3 p) { return p.x < 1.0f; };
    int h = Heading(s, wallToTheEast);
    ASSERT_GE(h, 0);
    // A point 2.5 units along the heading must stay short of the wall at x = 1, so x may be at
    // most 0.4: slanting past the wall is allowed, running into it is not.
    EXPECT_LT(Towards(h).x * 2.5f, 1.0f) << "...but there is a wall";
    auto nowhere = [](Vector3) { return false; };
    EXPECT_EQ(Heading(s, nowhere), -1);
}

TEST_F(BotDecisionTest, GoesAfterABossOutOfReach) {
    BotSituation s = At({0, 0, 0});
    // The closing true marks the threat as a boss. At 15 units the bot closes in along -z; moved
    // to 6 units, the same boss makes it back off along +z.
    s.threats.push_back({{0, 0, -15}, 3.0f, true});
    int h = Heading(s);
    ASSERT_GE(h, 0);
    EXPECT_LT(Towards(h).z, -0.7f);
    s.threats[0].position = {0, 0, -6};
    EXPECT_GT(Towards(Heading(s)).z, 0.0f) << "within reach it is kept at a distance";
}

TEST_F(BotDecisionTest, AimsAtTheBossOrElseTheNearestEnemyWithinRange) {
    BotSituation s = At({0, 0, 0});
    // Distances are 10, 4 and 30, so the enemy at x = -4 wins and the aim is the unit vector (-1,
    // 0, 0). The boss added later at 12 units is chosen although that enemy is still nearer.
    s.threats = {{{0, 0, 10}}, {{-4, 0, 0}}, {{30, 0, 0}}};
    Vector3 aim = fighter_.ChooseAim(s);
    EXPECT_NEAR(aim.x, -1.0f, 1e-3f);
    EXPECT_NEAR(aim.z, 0.0f, 1e-3f);
    s.threats.push_back({{12, 0, 0}, 3.0f, true});
    EXPECT_NEAR(fighter_.ChooseAim(s).x, 1.0f, 1e-3f) << "the boss first";
    s.threats = {{{30, 0, 0}}};
    EXPECT_EQ(fighter_.ChooseAim(s).sqrMagnitude(), 0.0f) << "beyond range: no aim";
}

// `health` is compared with hurtBelow, and `expected` is an index into `shown`.
struct ChoiceCase {
    const char* what;
    std::array<std::string, 3> shown;
    float health;
    int expected;
};

TEST(BotUpgradeChoice, FollowsThePreferenceListAndHealsWhenHurt) {
    BotSettings s;
    s.upgradePreference = {"Might", "Quick Hands", "Vitality"};
    s.whenHurt = {"Healing Draught"};
    s.hurtBelow = 0.5f;
    // Rank is the position in the preference list, the lowest winning: Might is first, so it is
    // taken from slot 2 in the opening case. With health 0.3, below 0.5, whenHurt is consulted
    // first; if none of its names is on offer the ordinary list decides, as in the last case.
    const ChoiceCase cases[] = {
        {"the most wanted wins", {"Vitality", "Quick Hands", "Might"}, 1.0f, 2},
        {"unlisted names rank last", {"Unknown", "Vitality", "Other"}, 1.0f, 1},
        {"leftmost among equals", {"Unknown", "Other", "Else"}, 1.0f, 0},
        {"the same upgrade twice", {"Vitality", "Might", "Might"}, 1.0f, 1},
        {"hurt: the heal first", {"Might", "Healing Draught", "Quick Hands"}, 0.3f, 1},
        {"healthy: the heal is unlisted", {"Healing Draught", "Unknown", "Vitality"}, 0.9f, 2},
        {"hurt without a heal on offer", {"Vitality", "Unknown", "Might"}, 0.3f, 2},
    };
    for (const ChoiceCase& c : cases) {
        EXPECT_EQ(BotUpgradeChoice::Pick(s, c.shown, c.health), c.expected) << c.what;
    }
}

}  // namespace
}  // namespace orvo
