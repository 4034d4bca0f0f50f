/*
 * Fixes the order in which the engine calls component moments, from creation through ticking to
 * teardown, scene loads and shutdown. MomentRecorder components write to the fixture's journal; a
 * test acts, advances frames where needed and compares the journal with an expected sequence. Some
 * moments run inside the call and others wait for a frame, so several tests clear the journal
 * between the setup and the act they check.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/MomentRecorder.h"
#include "platform/core/SceneManager.h"
#include "support/EngineFixture.h"

namespace orvo::test {
namespace {

using Journal = std::vector<std::string>;

class LifecycleTest : public EngineTest {
  protected:
    Journal journal;

    // A template with two recorders on the root and one on a child.
    Template Family(bool active = true) {
        Template t;
        t.name = "Family";
        t.active = active;
        // The order A, B, C in which the recorders are added here is the order the expected
        // sequences follow.
        t.build = [this](GameObject& root) {
            root.AddComponent<MomentRecorder>(journal, "A");
            root.AddComponent<MomentRecorder>(journal, "B");
            GameObject& child = CreateGameObject("Child", &root.transform());
            child.AddComponent<MomentRecorder>(journal, "C");
        };
        return t;
    }
};

TEST_F(LifecycleTest, InstantiateCreatesAndActivatesBeforeReturning) {
    Template t = Family();
    Instantiate(t);
    // Each component's OnEnable comes straight after its own Awake; the engine does not wake the
    // whole family first.
    EXPECT_EQ(journal,
              (Journal{"A.Awake", "A.OnEnable", "B.Awake", "B.OnEnable", "C.Awake", "C.OnEnable"}));
}

TEST_F(LifecycleTest, StartRunsOnceAtTheNextFrameBeforeTheFirstTick) {
    Template t = Family();
    GameObject& o = Instantiate(t);
    // Takes C out of the sequence, as its object is inactive before its Start is due. The clear
    // then drops the creation moments and C.OnDisable, leaving two frames of one fixed step and
    // one update each.
    o.transform().GetChild(0)->gameObject().SetActive(false);
    journal.clear();
    RunFrames(2);
    EXPECT_EQ(journal,
              (Journal{"A.Start", "B.Start", "A.FixedUpdate", "B.FixedUpdate", "A.Update",
                       "B.Update", "A.FixedUpdate", "B.FixedUpdate", "A.Update", "B.Update"}));
}

TEST_F(LifecycleTest, ActivityChangesRunTheirMomentsAtOnce) {
    struct Case {
        const char* what;
        void (*act)(GameObject&);
        Journal expected;
    };
    const Case cases[] = {
        {"deactivate",
         [](GameObject& o) { o.SetActive(false); },
         {"A.OnDisable", "B.OnDisable", "C.OnDisable"}},
        {"deactivate then activate",
         [](GameObject& o) {
             o.SetActive(false);
             o.SetActive(true);
         },
         {"A.OnDisable", "B.OnDisable", "C.OnDisable", "A.OnEnable", "B.OnEnable", "C.OnEnable"}},
        {"child only",
         [](GameObject& o) { o.transform().GetChild(0)->gameObject().SetActive(false); },
         {"C.OnDisable"}},
        {"destroy waits for the end of the frame", [](GameObject& o) { Destroy(o); }, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Template t = Family();
        GameObject& o = Instantiate(t);
        journal.clear();
        c.act(o);
        EXPECT_EQ(journal, c.expected);
        // Starts the next case from a reset engine. Anything this adds to the journal is wiped by
        // the clear after the next Instantiate.
        Engine::Get().Reset();
    }
}

TEST_F(LifecycleTest, InactiveTemplateCreatesNothingUntilActivated) {
    Template t = Family(false);
    GameObject& o = Instantiate(t);
    EXPECT_TRUE(journal.empty());
    EXPECT_FALSE(o.activeSelf());
    // Activation runs the postponed Awake and OnEnable within the call, in the same order as for
    // an active template.
    o.SetActive(true);
    EXPECT_EQ(journal,
              (Journal{"A.Awake", "A.OnEnable", "B.Awake", "B.OnEnable", "C.Awake", "C.OnEnable"}));
}

TEST_F(LifecycleTest, DestructionRunsAtTheEndOfTheFrame) {
    struct Destroyer : Component {
        GameObject* victim = nullptr;
        void Update() override {
            if (victim) Destroy(*victim);
            victim = nullptr;
        }
    };
    Template t = Family();
    GameObject& victim = Instantiate(t);
    Ref<GameObject> ref(victim);
    CreateGameObject("Destroyer").AddComponent<Destroyer>().victim = &victim;
    RunFrames(1);
    // The victim still ticks in the frame of the call, before it is torn down.
    Journal expectedTail{"A.Update",    "B.Update",    "C.Update",    "A.OnDisable", "B.OnDisable",
                         "C.OnDisable", "A.OnDestroy", "B.OnDestroy", "C.OnDestroy"};
    ASSERT_GE(journal.size(), expectedTail.size());
    // Only the last nine entries are compared, because the journal was not cleared and still
    // begins with the creation moments.
    EXPECT_EQ(Journal(journal.end() - static_cast<long>(expectedTail.size()), journal.end()),
              expectedTail);
    EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, SceneLoadKeepsPersistentObjectsAndRaisesTheEventAfterBuilding) {
    struct Listener : Component {
        Journal* journal = nullptr;
        void Awake() override {
            // The handler reads the journal pointer when the event fires, not on subscribing: the
            // test assigns it only after AddComponent has returned.
            SceneManager::SubscribeSceneLoaded(*this, [this](const Scene& s, LoadSceneMode m) {
                bool built = FindObjectOfType<MomentRecorder>() != nullptr;
                journal->push_back("loaded " + s.name +
                                   (m == LoadSceneMode::Single ? " single" : "") +
                                   (built ? " after building" : " before building"));
            });
        }
    };
    SceneManager::Register("First", [this] {
        CreateGameObject("Doomed").AddComponent<MomentRecorder>(journal, "Doomed");
    });
    SceneManager::Register("Second", [this] {
        CreateGameObject("Fresh").AddComponent<MomentRecorder>(journal, "Fresh");
    });
    GameObject& keeper = CreateGameObject("Keeper");
    keeper.AddComponent<Listener>().journal = &journal;
    DontDestroyOnLoad(keeper);
    SceneManager::LoadScene("First");
    RunFrames(1);
    // The last entry in the engine's list is the object that the First scene has just built. The
    // Ref tests false once that object is destroyed.
    Ref<GameObject> doomed(Engine::Get().objects().back().get());
    journal.clear();

    SceneManager::LoadScene("Second");
    EXPECT_TRUE(journal.empty()) << "the load waits for the next frame";
    RunFrames(1);
    // Old objects go first, then the new scene is built, then the event is raised, and the new
    // object starts and ticks in that same frame.
    EXPECT_EQ(journal, (Journal{"Doomed.OnDisable", "Doomed.OnDestroy", "Fresh.Awake",
                                "Fresh.OnEnable", "loaded Second single after building",
                                "Fresh.Start", "Fresh.FixedUpdate", "Fresh.Update"}));
    EXPECT_FALSE(doomed);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "Second");
    EXPECT_TRUE(Ref<GameObject>(keeper));
}

TEST_F(LifecycleTest, ObjectDestroyedDuringCreationGetsNoActivation) {
    // Destroys its object while the template is still being built, so the recorder added after it
    // must receive nothing, not even OnDestroy.
    struct SelfDestruct : Component {
        void Awake() override { Destroy(gameObject()); }
    };
    Template t;
    t.name = "Duplicate";
    t.build = [this](GameObject& o) {
        o.AddComponent<SelfDestruct>();
        o.AddComponent<MomentRecorder>(journal, "Late");
    };
    Instantiate(t);
    RunFrames(1);
    EXPECT_TRUE(journal.empty());
}

TEST_F(LifecycleTest, ThrowingCallbackIsLoggedAndTheFrameGoesOn) {
    struct Faulty : Component {
        void Update() override { throw std::runtime_error("boom"); }
    };
    GameObject& bad = CreateGameObject("BadApple");
    bad.AddComponent<Faulty>();
    CreateGameObject("Good").AddComponent<MomentRecorder>(journal, "Good");
    RunFrames(1);
    EXPECT_NE(std::find(journal.begin(), journal.end(), "Good.Update"), journal.end());
    // One error is logged for the throw, and its line has to name the component type, the object
    // and the exception's message.
    ASSERT_EQ(Debug::ErrorCount(), 1u);
    std::string line = Debug::LastLine();
    EXPECT_NE(line.find("Faulty"), std::string::npos) << line;
    EXPECT_NE(line.find("BadApple"), std::string::npos) << line;
    EXPECT_NE(line.find("boom"), std::string::npos) << line;
}

TEST_F(LifecycleTest, ApplicationEndRunsQuitMomentsThenTearsDown) {
    GameObject& o = CreateGameObject("Service");
    o.AddComponent<MomentRecorder>(journal, "S");
    DontDestroyOnLoad(o);
    journal.clear();
    // Being kept across scene loads does not spare an object here: it gets the quit moment while
    // still enabled, then is torn down.
    Engine::Get().Shutdown();
    EXPECT_EQ(journal, (Journal{"S.OnApplicationQuit", "S.OnDisable", "S.OnDestroy"}));
    EXPECT_EQ(Engine::Get().objectCount(), 0u);
}

}  // namespace
}  // namespace orvo::test
