#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "Scripts/Enemies/RoamingEnemy.h"
#include "Scripts/Misc/FreezeVelocity.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "support/CombatFixture.h"

namespace orvo::test {
namespace {

constexpr int kCrowd = 500;
constexpr float kRadius = 0.4f;

// Five hundred roaming enemies built as the roster builds them (a solid capsule on a body with
// gravity, FreezeVelocity, the straight walk), all closing in on a player who stands still on a
// floor.
class EnemyJamScenario : public CombatTest {
  protected:
    void AddTemplates() override {
        Template t;
        t.name = "Swarmer";
        t.build = [](GameObject& o) {
            Entity& e = o.AddComponent<Entity>();
            e.Type = EntityType::Enemy;
            Rigidbody& body = o.AddComponent<Rigidbody>();
            body.mass = 0.15f;
            CapsuleCollider& c = o.AddComponent<CapsuleCollider>();
            c.radius = kRadius;
            c.height = 1.1f;
            c.center = {0, 0.55f, 0};
            o.AddComponent<FreezeVelocity>();
            GameObject& model = CreateGameObject("Model", &o.transform());
            RoamingEnemy& r = o.AddComponent<RoamingEnemy>();
            r.MoveSpeed = 3.4f;
            r.CullRange = 1000.0f;
            r.Model = Ref<GameObject>(model);
        };
        AddPooled(std::move(t), kCrowd);
        gameplayBuilder_ = [] {
            GameObject& floor = CreateGameObject("Floor");
            floor.transform().SetPosition({0, -0.5f, 0});
            floor.AddComponent<BoxCollider>().size = {120, 1, 120};
        };
    }
};

TEST_F(EnemyJamScenario, FiveHundredWalkersConvergingOnThePlayerJamInARingInsteadOfAStack) {
    GameObject& body = playerBody();
    body.AddComponent<Rigidbody>().isKinematic = true;  // stands its ground
    CapsuleCollider& capsule = body.AddComponent<CapsuleCollider>();
    capsule.radius = 0.4f;
    capsule.height = 1.8f;
    capsule.center = {0, 0.9f, 0};

    std::vector<GameObject*> crowd;
    for (int i = 0; i < kCrowd; ++i) {
        // Rings of 14.5 to 24.5 units, as waves place them.
        float angle = static_cast<float>(i) * 2.39996f;
        float distance = 14.5f + static_cast<float>(i % 10);
        GameObject* o = pool().PullObject("Swarmer");
        ASSERT_NE(o, nullptr);
        o->transform().SetPosition({std::cos(angle) * distance, 0, std::sin(angle) * distance});
        crowd.push_back(o);
    }
    RunFrames(600, 0.02);  // 12 s: the last arrive after about 8 s, then the jam settles

    // Measured on the ground plane: distances from the player and between enemies (touching
    // capsules stand 0.8 apart).
    std::vector<float> fromPlayer;
    int deepPairs = 0;
    for (size_t i = 0; i < crowd.size(); ++i) {
        Vector3 a = crowd[i]->transform().position();
        fromPlayer.push_back(std::hypot(a.x, a.z));
        for (size_t j = i + 1; j < crowd.size(); ++j) {
            Vector3 b = crowd[j]->transform().position();
            if (std::hypot(a.x - b.x, a.z - b.z) < kRadius) ++deepPairs;
        }
    }
    std::sort(fromPlayer.begin(), fromPlayer.end());
    // A stack would put the crowd on the player's centre. Discs of radius 0.4 packed round a
    // player of radius 0.4 fill a ring out to about 10 units; the steady inward walk compresses
    // its inner rows a little.
    EXPECT_GE(fromPlayer.front(), 0.2f) << "nobody stands on the player's centre";
    EXPECT_GE(fromPlayer[3], 0.6f) << "at most a few are pressed into the player";
    // About 1,500 neighbours touch; a stack would make every one of the 124,750 pairs deep.
    EXPECT_LE(deepPairs, kCrowd / 10) << "pairs overlapping by more than half are rare";
    EXPECT_GE(fromPlayer[kCrowd / 2], 5.0f) << "half the crowd waits beyond the inner rows";
    EXPECT_GE(fromPlayer[kCrowd * 9 / 10], 7.0f);
    EXPECT_LE(fromPlayer.back(), 16.0f) << "the crowd has closed in";
    for (GameObject* o : crowd) EXPECT_NEAR(o->transform().position().y, 0.0f, 0.05f);
}

}  // namespace
}  // namespace orvo::test
