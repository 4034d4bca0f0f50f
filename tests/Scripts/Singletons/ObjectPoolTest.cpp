/*
 * Tests the object pool from its build at each gameplay load to the pulling and returning of
 * instances. Templates and counts are set first, LoadGameplay builds the instances, and PullObject
 * and PoolObject then move them between the waiting queue and the scene. A probe component records
 * activations, so the tests can see the order of steps inside a pull. Object lifetimes are
 * followed through Ref handles, which turn false once the object is destroyed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Scripts/Misc/PlaySoundOnAwake.h"
#include "Scripts/Misc/PlayerSoundOnDisable.h"
#include "platform/core/Debug.h"
#include "platform/core/TemplateLibrary.h"
#include "support/GameFixture.h"

namespace orvo::test {
namespace {

// Records where its object stood when it was activated.
struct ActivationProbe : Component {
    std::vector<Vector3> activatedAt;
    // Counted separately from the positions, to show that building a pool switches each instance
    // on and off exactly once.
    int enables = 0, disables = 0;
    void OnEnable() override {
        ++enables;
        activatedAt.push_back(transform().position());
    }
    void OnDisable() override { ++disables; }
};

Template Probe(const char* name) {
    Template t;
    t.name = name;
    // Runs for every instance built from the template, so each one carries its own probe.
    t.build = [](GameObject& o) { o.AddComponent<ActivationProbe>(); };
    return t;
}

class ObjectPoolTest : public GameTest {};

TEST_F(ObjectPoolTest, BuildsTheAuthoredCountsAndTheDefaultBeyondThem) {
    // The pool stores pointers to templates, so the references returned by the library are used
    // and not the temporaries made by Probe().
    const Template& none = TemplateLibrary::Register(Probe("None"));
    const Template& two = TemplateLibrary::Register(Probe("Two"));
    const Template& beyond = TemplateLibrary::Register(Probe("Beyond"));
    pool().objects = {&none, &two, &beyond};
    // The third template has no entry here and falls back to the default count of 3, while an
    // explicit 0 is respected.
    pool().amountToBuffer = {0, 2};  // shorter than the template list
    LoadGameplay();

    struct Case {
        const char* name;
        int available;
    };
    for (const Case& c : {Case{"None", 0}, Case{"Two", 2}, Case{"Beyond", 3}}) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(pool().WaitingCount(c.name), c.available);
        int pulled = 0;
        while (pool().PullObject(c.name)) ++pulled;
        EXPECT_EQ(pulled, c.available) << "the pool never grows";
    }
    EXPECT_EQ(pool().PullObject("NoSuchTemplate"), nullptr);
}

TEST_F(ObjectPoolTest, ReusesTheInstanceThatWaitedLongest) {
    AddPooled(Probe("Shot"), 3);
    LoadGameplay();
    GameObject* first = pool().PullObject("Shot");
    GameObject* second = pool().PullObject("Shot");
    // With the third instance still waiting, the returned one queues behind it. The next pull
    // therefore gives the third, and the one after it gives the first again.
    pool().PoolObject(*first);
    GameObject* third = pool().PullObject("Shot");
    EXPECT_NE(third, first) << "the one just returned waits behind the older one";
    EXPECT_NE(third, second);
    EXPECT_EQ(pool().PullObject("Shot"), first);
}

TEST_F(ObjectPoolTest, PulledInstanceIsActivatedWhereItWaitedThenDetached) {
    AddPooled(Probe("Shot"), 1);
    LoadGameplay();
    GameObject* container = nullptr;
    for (auto& o : Engine::Get().objects()) {
        if (o->name == "ObjectPool") container = o.get();
    }
    ASSERT_NE(container, nullptr);
    // Moved away from the origin, so the recorded position tells whether the instance was
    // activated under its container or after being detached.
    container->transform().SetPosition({7, 0, 0});

    GameObject* shot = pool().PullObject("Shot");
    ASSERT_NE(shot, nullptr);
    ActivationProbe* probe = shot->GetComponent<ActivationProbe>();
    EXPECT_TRUE(shot->activeSelf());
    EXPECT_EQ(shot->transform().parent(), nullptr);
    ASSERT_FALSE(probe->activatedAt.empty());
    EXPECT_EQ(probe->activatedAt.back(), Vector3(7, 0, 0));
    // Creation and the immediate return while building cancel out.
    EXPECT_EQ(probe->enables, 2);
    EXPECT_EQ(probe->disables, 1);
}

TEST_F(ObjectPoolTest, UnknownObjectsAreDestroyedAndDoubleReturnsIgnored) {
    AddPooled(Probe("Shot"), 2);
    LoadGameplay();
    // Named like a pooled clone, but not built by the pool; the expected outcome is destruction
    // and not a place in the queue.
    GameObject& stranger = CreateGameObject("Shot(Clone)");
    Ref<GameObject> strangerRef(stranger);
    pool().PoolObject(stranger);
    // The destruction is checked after a frame has passed, not directly after the call.
    RunFrames(1);
    EXPECT_FALSE(strangerRef);

    GameObject* shot = pool().PullObject("Shot");
    pool().PoolObject(*shot);
    // One instance waits and the first return makes it 2. If the second return queued the object
    // again, the count would be 3 and two callers could share one object.
    pool().PoolObject(*shot);  // given back twice
    EXPECT_EQ(pool().WaitingCount("Shot"), 2);
    GameObject* a = pool().PullObject("Shot");
    GameObject* b = pool().PullObject("Shot");
    EXPECT_NE(a, b) << "one instance must never be handed out twice";
    EXPECT_EQ(pool().PullObject("Shot"), nullptr);
}

TEST_F(ObjectPoolTest, EachGameplayLoadBuildsAFreshPool) {
    AddPooled(Probe("Shot"), 2);
    LoadGameplay();
    Ref<GameObject> old(pool().PullObject("Shot"));
    ASSERT_TRUE(old);
    // An empty scene is enough here: loading it leaves gameplay, which must take the pooled
    // instances along.
    SceneManager::Register("Results", [] {});
    SceneManager::LoadScene("Results");
    RunFrames(1);
    EXPECT_FALSE(old) << "instances belong to the gameplay scene";
    EXPECT_EQ(pool().PullObject("Shot"), nullptr) << "no pull between the scenes";

    LoadGameplay();
    EXPECT_EQ(pool().WaitingCount("Shot"), 2);
    GameObject* fresh = pool().PullObject("Shot");
    ASSERT_NE(fresh, nullptr);
    EXPECT_TRUE(fresh->activeSelf());
}

TEST_F(ObjectPoolTest, BuildIsSilentAndSoundsPlayAfterwards) {
    Template noisy;
    noisy.name = "Noisy";
    noisy.build = [](GameObject& o) {
        // One component sounds on activation and the other on deactivation, so a build that
        // switches three instances on and off would make six sounds if it were not muted.
        o.AddComponent<PlaySoundOnAwake>().SoundToPlay = 4;
        o.AddComponent<PlayerSoundOnDisable>().SoundToPlay = 5;
    };
    AddPooled(noisy, 3);
    Debug::Clear();
    LoadGameplay();
    EXPECT_EQ(PlaysOf(4), 0);
    EXPECT_EQ(PlaysOf(5), 0);
    EXPECT_EQ(Debug::Count("Playing a Sound"), 0u);
    // The mute flag must be lifted after the build, or the pull and return below would stay
    // silent.
    EXPECT_FALSE(audio().DisableSoundPlaying);

    GameObject* o = pool().PullObject("Noisy");
    EXPECT_EQ(PlaysOf(4), 1);
    pool().PoolObject(*o);
    EXPECT_EQ(PlaysOf(5), 1);
}

TEST_F(ObjectPoolTest, DuplicateServiceIsDestroyedWithoutSubscribing) {
    AddPooled(Probe("Shot"), 2);
    GameObject& second = CreateGameObject("SecondPool");
    ObjectPool& duplicate = second.AddComponent<ObjectPool>();
    // Given the same templates, the duplicate would build a second container if it reacted to the
    // gameplay load.
    duplicate.objects = pool().objects;
    Ref<GameObject> secondRef(second);
    RunFrames(1);
    EXPECT_FALSE(secondRef);
    LoadGameplay();
    int containers = 0;
    for (auto& o : Engine::Get().objects()) containers += o->name == "ObjectPool";
    EXPECT_EQ(containers, 1) << "only the registered pool builds";
    EXPECT_EQ(ObjectPool::instance(), &pool());
}

}  // namespace
}  // namespace orvo::test
