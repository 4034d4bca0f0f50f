/*
 * Checks that a component's operations can be scheduled, queried and cancelled by method pointer
 * as well as by string. Clock exposes its methods under names in its constructor, and
 * OperationName leads from a pointer back to that name, which is what ties the two forms together.
 * Exposing therefore has to come before any typed call.
 */
#include <gtest/gtest.h>

#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "support/EngineFixture.h"

namespace orvo::test {
namespace {

class Clock : public Component {
  public:
    int ticks = 0;
    // Starts at a value the test never passes, so a Set that did not run is noticed.
    int lastSet = -1;
    Clock() {
        Expose("Tick", &Clock::Tick);
        Expose("Set", &Clock::Set);
    }
    void Tick() { ++ticks; }
    void Set(int value) { lastSet = value; }
    void NeverExposed() {}
};

using TypedCallTest = EngineTest;

// A call made by method and one made by name are the same scheduled call: either form sees,
// cancels and runs what the other scheduled.
TEST_F(TypedCallTest, TypedAndNamedFormsShareOneOperation) {
    struct Case {
        const char* what;
        bool scheduleByMethod;
        bool cancelByMethod;
    };
    // Scheduling and cancelling both by name needs no row, as no typed call would change anything
    // in it.
    for (const Case& c : {Case{"by method, cancelled by name", true, false},
                          Case{"by name, cancelled by method", false, true},
                          Case{"by method, cancelled by method", true, true}}) {
        SCOPED_TRACE(c.what);
        Engine::Get().Reset();
        Clock& clock = CreateGameObject("C").AddComponent<Clock>();
        if (c.scheduleByMethod) {
            clock.Invoke(&Clock::Tick, 0.5f);
        } else {
            clock.Invoke("Tick", 0.5f);
        }
        EXPECT_TRUE(clock.IsInvoking("Tick"));
        EXPECT_TRUE(clock.IsInvoking(&Clock::Tick));
        EXPECT_FALSE(clock.IsInvoking(&Clock::Set)) << "only the method named is scheduled";
        if (c.cancelByMethod) {
            clock.CancelInvoke(&Clock::Tick);
        } else {
            clock.CancelInvoke("Tick");
        }
        EXPECT_FALSE(clock.IsInvoking(&Clock::Tick));
        // These 2 s go well beyond the 0.5 s delay, so a call that survived the cancel would show
        // in ticks.
        RunFrames(40, 0.05);
        EXPECT_EQ(clock.ticks, 0);
    }
}

TEST_F(TypedCallTest, ARepeatingCallByMethodRunsAtItsPeriodInScaledTime) {
    Clock& clock = CreateGameObject("C").AddComponent<Clock>();
    // Delay and period differ so that mixing them up is noticed: swapped, the first call would
    // come at 0.5 s and the check at 0.3 s would fail.
    clock.InvokeRepeating(&Clock::Tick, 0.25f, 0.5f);
    RunFrames(4, 0.05);  // 0.2 s: before the first call
    EXPECT_EQ(clock.ticks, 0);
    RunFrames(2, 0.05);  // 0.3 s
    EXPECT_EQ(clock.ticks, 1);
    RunFrames(20, 0.05);  // 1.3 s: calls at 0.25, 0.75 and 1.25
    EXPECT_EQ(clock.ticks, 3);
}

TEST_F(TypedCallTest, AMethodIsKnownByTheNameItWasExposedUnder) {
    Clock& clock = CreateGameObject("C").AddComponent<Clock>();
    EXPECT_EQ(clock.OperationName(&Clock::Tick), "Tick");
    EXPECT_EQ(clock.OperationName(&Clock::Set), "Set");
    // The name found by pointer works as the key for a call by name. The call runs at once, with 7
    // passed to Set, so no frame is needed.
    clock.CallOperation(std::string(clock.OperationName(&Clock::Set)), 7);
    EXPECT_EQ(clock.lastSet, 7);
}

#ifdef NDEBUG
// Release builds drop the precondition check: a method never exposed is logged and not run.
TEST_F(TypedCallTest, AMethodNeverExposedIsLoggedAndNotScheduled) {
    Clock& clock = CreateGameObject("C").AddComponent<Clock>();
    clock.Invoke(&Clock::NeverExposed, 0.1f);
    EXPECT_EQ(Engine::Get().scheduler().size(), 0u);
    EXPECT_TRUE(Debug::Contains("not an operation of object 'C'"));
    // A method without an operation has an empty name, which a caller can test for.
    EXPECT_EQ(clock.OperationName(&Clock::NeverExposed), "");
}
#endif

}  // namespace
}  // namespace orvo::test
