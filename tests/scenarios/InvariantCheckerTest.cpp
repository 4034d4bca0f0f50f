#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>

#include "Scripts/Bot/InvariantChecker.h"
#include "Scripts/Enemies/Enemy.h"
#include "Scripts/Entity/Entity.h"
#include "Scripts/Singletons/GameManager.h"
#include "Scripts/Singletons/ObjectPool.h"
#include "Scripts/Singletons/PlayerData.h"
#include "authoring/content/GameContent.h"
#include "authoring/tools/BotSession.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "support/EngineFixture.h"

namespace orvo::test {
namespace {

// A run of the real game, played by the bot for a while; then one thing at a time is broken
// and the checker must name what broke.
class InvariantCheckerTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        FreshRun();
    }
    void FreshRun() {
        session_.reset();
        Engine::Get().Reset();
        SceneManager::Clear();
        GameContent::Unload();
        BotSessionOptions o;
        o.bot = true;
        o.character = 1;
        o.seed = 8;
        o.frames = 1500;  // through the menus and well into a run
        session_ = std::make_unique<BotSession>(o);
        ASSERT_TRUE(session_->Prepare()) << session_->error();
        while (session_->PumpEvents()) Engine::Get().Frame(session_->NextFrameSeconds());
        ASSERT_EQ(SceneManager::GetActiveScene().name, "Gameplay");
    }
    void TearDown() override {
        session_.reset();
        EngineTest::TearDown();
        GameContent::Unload();
    }
    static Entity& player() { return *PlayerData::instance()->PlayerEntity; }
    // An enemy waiting in the pool.
    static GameObject* WaitingEnemy() {
        for (const auto& o : Engine::Get().objects()) {
            if (o->GetComponent<Enemy>() && !o->activeSelf()) return o.get();
        }
        return nullptr;
    }

    std::unique_ptr<BotSession> session_;
};

struct Breakage {
    const char* what;
    std::function<void()> spoil;
    const char* invariant;
    // What it breaks cannot be put back: the case gets a run of its own.
    bool lasting = false;
};

TEST_F(InvariantCheckerTest, EachBrokenInvariantIsNamed) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const Breakage cases[] = {
        {"the live count off by one", [] { GameManager::instance()->EnemiesOnScreen -= 1; },
         "EnemiesOnScreen equals the active enemies"},
        {"a NaN position",
         [&] {
             WaitingEnemy()->transform().SetLocalPosition({nan, 0, 0});
         },
         "no position is NaN or infinite"},
        {"an infinite stat of an enemy",
         [&] { WaitingEnemy()->GetComponent<Entity>()->stats.Armor = inf; },
         "no stat is NaN or infinite"},
        {"a NaN stat of the player", [&] { player().stats.MoveIncrease = nan; },
         "no stat is NaN or infinite"},
        {"hit points over the maximum",
         [&] { player().stats.CurrentHP = player().stats.MaxHP + 1.0f; },
         "the player's hit points lie within 0 and MaxHP"},
        {"negative hit points", [&] { player().stats.CurrentHP = -1.0f; },
         "the player's hit points lie within 0 and MaxHP"},
        {"an object still marked for destruction", [&] { Destroy(*WaitingEnemy()); },
         "no object outlives its frame in a destroyed state"},
        {"a pooled instance destroyed",
         [&] {
             Destroy(*WaitingEnemy());
             Engine::Get().Frame(1.0 / 60.0);
         },
         "pools keep their size during a screen", true},
        {"an instance added under a pooled name",
         [&] {
             const Template* t = ObjectPool::instance()->objects.front();
             Instantiate(*t).SetActive(false);
             Engine::Get().Frame(1.0 / 60.0);
         },
         "pools keep their size during a screen", true},
    };
    for (const Breakage& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case starts from a whole world: the state of the run is kept and put back.
        if (c.lasting) FreshRun();
        InvariantChecker checker;
        ASSERT_TRUE(checker.Check(1)) << checker.breach()->detail;
        int enemies = GameManager::instance()->EnemiesOnScreen;
        EntityStats stats = player().stats;
        c.spoil();
        EXPECT_FALSE(checker.Check(2));
        ASSERT_TRUE(checker.breach().has_value());
        EXPECT_EQ(checker.breach()->invariant, c.invariant) << checker.breach()->detail;
        EXPECT_EQ(checker.breach()->frame, 2);
        EXPECT_FALSE(checker.breach()->detail.empty());
        GameManager::instance()->EnemiesOnScreen = enemies;
        player().stats = stats;
        for (const auto& o : Engine::Get().objects()) {
            Vector3 p = o->transform().localPosition();
            if (!std::isfinite(p.x)) o->transform().SetLocalPosition({});
            if (Entity* e = o->GetComponent<Entity>(); e && !std::isfinite(e->stats.Armor))
                e->stats.Armor = 0.0f;
        }
        Engine::Get().Frame(1.0 / 60.0);  // ends the destruction left pending
    }
}

// Three gameplay screens (the run and two loops): the first pays for what is made once, the
// second is the baseline, and a third that holds far more than the allowance is named.
TEST_F(InvariantCheckerTest, HeapThatGrowsFromLoopToLoopIsNamed) {
    InvariantChecker checker;
    int64_t frame = 0;
    auto playScreen = [&] {
        for (int i = 0; i <= InvariantChecker::kHeapSampleFrame; ++i) {
            player().stats.CurrentHP = player().stats.MaxHP;
            Engine::Get().Frame(1.0 / 60.0);
            if (!checker.Check(++frame)) return;
        }
    };
    playScreen();
    GameManager::instance()->Loop();
    playScreen();
    ASSERT_FALSE(checker.breach().has_value()) << checker.breach()->detail;
    ASSERT_EQ(checker.heapSamples().size(), 2u);

    // Left behind on purpose, as a leak would be, and touched so that it is really in use.
    const size_t leak = InvariantChecker::kHeapAllowanceBytes + (size_t{16} << 20);
    std::unique_ptr<char[]> held(new char[leak]);
    std::fill(held.get(), held.get() + leak, 1);
    // Seen from outside through a volatile, so that an optimiser may not drop the unread block.
    static char* volatile escaped = nullptr;
    escaped = held.get();
    EXPECT_EQ(escaped, held.get());
    GameManager::instance()->Loop();
    playScreen();
    ASSERT_TRUE(checker.breach().has_value());
    EXPECT_EQ(checker.breach()->invariant, "the heap in use stays level from loop to loop");
    EXPECT_EQ(checker.gameplayScreens(), 3);
}

}  // namespace
}  // namespace orvo::test
