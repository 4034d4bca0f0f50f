#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/EngineSystem.h"
#include "support/EngineFixture.h"

namespace orvo::test {
namespace {

struct CountingSystem : EngineSystem {
    int renders = 0;
    EngineSystem* startsOnFirstRender = nullptr;
    void Render() override {
        ++renders;
        if (startsOnFirstRender) Engine::Get().AddSystem(*startsOnFirstRender);
        startsOnFirstRender = nullptr;
    }
};

using EngineSystemTest = EngineTest;

// A subsystem that registers itself on first use inside another system's callback joins after
// the current visit: nobody is visited twice, and it runs from the next moment on.
TEST_F(EngineSystemTest, ASystemStartedDuringAVisitJoinsAfterIt) {
    CountingSystem first, late;
    first.startsOnFirstRender = &late;
    Engine::Get().AddSystem(first);
    RunFrames(1);
    EXPECT_EQ(first.renders, 1);
    EXPECT_EQ(late.renders, 0);
    RunFrames(1);
    EXPECT_EQ(first.renders, 2);
    EXPECT_EQ(late.renders, 1);
    Engine::Get().RemoveSystem(first);
    Engine::Get().RemoveSystem(late);
    RunFrames(1);
    EXPECT_EQ(first.renders, 2);
}

}  // namespace
}  // namespace orvo::test
