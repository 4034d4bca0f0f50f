/*
 * Checks the player data's list of granted objects, which orbitals and sigils join when activated
 * and leave when deactivated. The pool drives most of these changes; SetActive, a scene change and
 * an engine without services cover the rest. Listed turns the references into plain pointers, so
 * both content and order can be compared.
 */
#include <gtest/gtest.h>

#include "Scripts/Upgrades/OrbitalObject.h"
#include "Scripts/Upgrades/SigilObject.h"
#include "platform/core/SceneManager.h"
#include "support/SummonFixture.h"

namespace orvo::test {
namespace {

class UpgradeGrantedObjectTest : public SummonTest {
  protected:
    std::vector<GameObject*> Listed() {
        std::vector<GameObject*> out;
        for (const Ref<GameObject>& o : playerData().UpgradeGrantedObjects) out.push_back(o.get());
        return out;
    }
};

TEST_F(UpgradeGrantedObjectTest, TheListHoldsExactlyTheLiveGrantedObjectsInActivationOrder) {
    EXPECT_TRUE(Listed().empty()) << "building the pool lists and unlists every copy";
    GameObject* a = pool().PullObject("Orbital");
    GameObject* s = pool().PullObject("Sigil");
    GameObject* b = pool().PullObject("Orbital");
    pool().PullObject("BackShield");
    pool().PullObject("Area");
    EXPECT_EQ(Listed(), (std::vector<GameObject*>{a, s, b})) << "back shields are not listed";

    pool().PoolObject(*a);
    EXPECT_EQ(Listed(), (std::vector<GameObject*>{s, b}));
    // Switching b off and on must leave one entry for it, neither none nor two.
    b->SetActive(false);
    b->SetActive(true);
    EXPECT_EQ(Listed(), (std::vector<GameObject*>{s, b}));
    GameObject* again = pool().PullObject("Orbital");
    EXPECT_EQ(Listed(), (std::vector<GameObject*>{s, b, again}));
}

TEST_F(UpgradeGrantedObjectTest, LeavingTheScreenEmptiesTheList) {
    pool().PullObject("Orbital");
    pool().PullObject("Sigil");
    ASSERT_EQ(Listed().size(), 2u);
    // An empty scene is enough, since only leaving the current one matters here.
    SceneManager::Register("Results", [] {});
    SceneManager::LoadScene("Results");
    RunFrames(1);
    EXPECT_TRUE(Listed().empty());
}

TEST_F(UpgradeGrantedObjectTest, RoomForEveryGrantedObjectIsMadeWhenThePoolIsBuilt) {
    const auto& granted = playerData().UpgradeGrantedObjects;
    ASSERT_GE(granted.capacity(), 8u) << "six orbitals and two sigils";
    // An unchanged storage address after the pool is drained shows that the list never had to
    // grow.
    const Ref<GameObject>* storage = granted.data();
    // PullObject returns null once no copy is left, which ends each loop; 6 orbitals and 2 sigils
    // make the 8 counted below.
    while (pool().PullObject("Orbital")) {
    }
    while (pool().PullObject("Sigil")) {
    }
    EXPECT_EQ(granted.size(), 8u);
    EXPECT_EQ(granted.data(), storage) << "listing during play never reallocates";
}

// Granted objects can outlive the progression service at the end of the application.
TEST(UpgradeGrantedObjectAlone, WithoutTheProgressionServiceNothingIsListedAndNothingBreaks) {
    // Clears the engine without building the game's fixture, so neither the progression service
    // nor a player exists for the components to find.
    Engine::Get().Reset();
    GameObject& o = CreateGameObject("Orbital");
    o.AddComponent<OrbitalObject>().setRadius(2.0f);
    o.AddComponent<SigilObject>();
    o.SetActive(false);
    o.SetActive(true);
    Engine::Get().Frame(0.02);
    EXPECT_EQ(o.transform().position(), Vector3::zero()) << "no player to circle";
    Engine::Get().Reset();
}

}  // namespace
}  // namespace orvo::test
