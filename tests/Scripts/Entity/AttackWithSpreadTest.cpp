/*
 * Checks AttackWithSpread, which takes several objects from the pool and fans them out around the
 * attacker's facing. The tests read the fan back from the scene as sorted yaws, so the order in
 * which the pool hands objects out does not matter. A pool of six bounds how many shards can be
 * out at once.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "Scripts/Entity/EntityAttack/AttackWithSpread.h"
#include "Scripts/Entity/EntityHitbox.h"
#include "platform/math/Mathf.h"
#include "support/CombatFixture.h"

namespace orvo::test {
namespace {

class AttackWithSpreadTest : public CombatTest {
  protected:
    void AddTemplates() override {
        Template shard;
        shard.name = "Shard";
        shard.build = [](GameObject& o) { o.AddComponent<EntityHitbox>(&AddTrigger(o)); };
        shard_ = &AddPooled(std::move(shard), 6);
    }
    // Yaw in degrees, in (-180, 180], of every shard out of the pool, sorted.
    static std::vector<float> ShardYaws() {
        std::vector<float> yaws;
        for (auto& o : Engine::Get().objects()) {
            if (o->name != "Shard" || !o->activeInHierarchy()) continue;
            Vector3 f = o->transform().forward();
            // Forward is +z at yaw 0 and +x at yaw 90, hence x before z in atan2.
            yaws.push_back(std::atan2(f.x, f.z) * Mathf::Rad2Deg);
        }
        std::sort(yaws.begin(), yaws.end());
        return yaws;
    }
    const Template* shard_ = nullptr;
};

// The yaws are the facing plus (i - (count - 1) / 2) x angle for i from 0: 5 objects at 12 degrees
// about -90 start at -90 - 24 = -114 and end at -66.
TEST_F(AttackWithSpreadTest, FansTheObjectsOutEvenlyAboutTheFacing) {
    struct Case {
        int count;
        float angle;
        float facing;
        std::vector<float> yaws;
    };
    const Case cases[] = {
        {1, 30, 0, {0}},
        {3, 15, 0, {-15, 0, 15}},
        {2, 20, 90, {80, 100}},
        {5, 12, -90, {-114, -102, -90, -78, -66}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        // The cases need 11 shards together and the pool has six, so those still out go back
        // first.
        for (auto& o : Engine::Get().objects()) {
            if (o->name == "Shard" && o->activeInHierarchy()) pool().PoolObject(*o);
        }
        AttackWithSpread attack(shard_, c.count, c.angle);
        player().FacingRot = Quaternion::Euler(0, c.facing, 0);
        attack.Execute(player());
        std::vector<float> yaws = ShardYaws();
        ASSERT_EQ(yaws.size(), c.yaws.size());
        for (size_t i = 0; i < yaws.size(); ++i) EXPECT_NEAR(yaws[i], c.yaws[i], 1e-3f) << i;
    }
}

TEST_F(AttackWithSpreadTest, EveryObjectIsPlacedScaledAndStampedLikeASingleAttackObject) {
    AttackWithSpread attack(shard_, 4, 10);
    player().stats.AttackSize = 0.25f;
    player().FacingPos = {2, 1, -3};
    attack.Execute(player());
    int out = 0;
    for (auto& o : Engine::Get().objects()) {
        if (o->name != "Shard" || !o->activeInHierarchy()) continue;
        ++out;
        EXPECT_EQ(o->transform().position(), Vector3(2, 1, -3));
        EXPECT_EQ(o->transform().localScale(), Vector3(1.25f, 1.25f, 1.25f));
        EXPECT_EQ(o->GetComponent<EntityHitbox>()->entity.get(), &player());
        EXPECT_EQ(o->tag, "Hitbox_Player");
    }
    EXPECT_EQ(out, 4);
}

TEST_F(AttackWithSpreadTest, AnExhaustedPoolCutsTheFanShort) {
    AttackWithSpread attack(shard_, 4, 10);
    attack.Execute(player());
    attack.Execute(player());
    EXPECT_EQ(ShardYaws().size(), 6u) << "the pool holds six; the second fan gets two";
    // Nothing is left for the third attack, which must get by without a shard.
    attack.Execute(player());
    EXPECT_EQ(ShardYaws().size(), 6u);
}

}  // namespace
}  // namespace orvo::test
