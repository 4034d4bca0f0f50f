/*
 * Checks that delayed calls and fixed steps run on scaled time, and that frame time is limited
 * before the game sees it. The tests drive the clock through RunFrames with a chosen real time per
 * frame, and Counter records what the engine called. Tables that count calls or steps reset the
 * engine for each row, then set the scale and create a new Counter, so that no row inherits time
 * or pending calls.
 */
#include <gtest/gtest.h>

#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "support/EngineFixture.h"

namespace orvo::test {
namespace {

class Counter : public Component {
  public:
    int calls = 0;
    int fixedSteps = 0;
    double lastCallTime = -1.0;
    // The tests schedule Tick by its string name, which works only because it is exposed here.
    Counter() { Expose("Tick", &Counter::Tick); }
    void Tick() {
        ++calls;
        lastCallTime = Time::time();
    }
    void FixedUpdate() override { ++fixedSteps; }
};

using DelayedCallTest = EngineTest;

TEST_F(DelayedCallTest, DelayRunsInScaledTime) {
    struct Case {
        const char* what;
        float timeScale;
        int framesBeforeDue;  // frames of 0.1 s real time that must pass without the call
    };
    const Case cases[] = {
        {"full speed: 1 s is 10 frames", 1.0f, 9},
        {"slowed to a tenth: 1 s of scaled time is 100 frames", 0.1f, 99},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Engine::Get().Reset();
        Time::SetTimeScale(c.timeScale);
        Counter& counter = CreateGameObject("C").AddComponent<Counter>();
        counter.Invoke("Tick", 1.0f);
        RunFrames(c.framesBeforeDue, 0.1);
        EXPECT_EQ(counter.calls, 0);
        // Two frames and not one leave room for rounding, since ten steps of 0.1 may add up to
        // slightly less than 1.
        RunFrames(2, 0.1);
        EXPECT_EQ(counter.calls, 1);
    }
}

TEST_F(DelayedCallTest, PauseStretchesADelayedCall) {
    Counter& counter = CreateGameObject("C").AddComponent<Counter>();
    counter.Invoke("Tick", 0.5f);
    RunFrames(3, 0.1);  // 0.3 s pass
    Time::SetTimeScale(0.0f);
    RunFrames(50, 0.1);  // 5 s of pause
    EXPECT_EQ(counter.calls, 0);
    Time::SetTimeScale(1.0f);
    // Scaled time is now 0.4 s, still short of 0.5; the two frames that follow take it to 0.6.
    RunFrames(1, 0.1);
    EXPECT_EQ(counter.calls, 0);
    RunFrames(2, 0.1);
    EXPECT_EQ(counter.calls, 1);
}

TEST_F(DelayedCallTest, RepeatingCallRunsAtItsPeriodUntilCancelled) {
    Counter& counter = CreateGameObject("C").AddComponent<Counter>();
    counter.InvokeRepeating("Tick", 0.5f, 1.0f);
    // The run ends at 3.0 s, half a second before a fourth call would be due.
    RunFrames(30, 0.1);  // due at 0.5, 1.5 and 2.5 s
    EXPECT_EQ(counter.calls, 3);
    EXPECT_TRUE(counter.IsInvoking("Tick"));
    counter.CancelInvoke("Tick");
    // Without the cancel, calls at 3.5, 4.5 and 5.5 s would fall into these frames.
    RunFrames(30, 0.1);
    EXPECT_EQ(counter.calls, 3);
}

TEST_F(DelayedCallTest, CallIsDroppedWhenItsObjectIsDestroyed) {
    GameObject& o = CreateGameObject("C");
    Counter& counter = o.AddComponent<Counter>();
    counter.Invoke("Tick", 0.1f);
    counter.InvokeRepeating("Tick", 0.1f, 0.1f);
    Destroy(o);
    RunFrames(10, 0.1);
    // The scheduler is checked and not counter.calls, because the counter went with its object and
    // must not be read any more.
    EXPECT_EQ(Engine::Get().scheduler().size(), 0u);
}

TEST_F(DelayedCallTest, UnknownOperationIsReportedNotScheduled) {
    Counter& counter = CreateGameObject("C").AddComponent<Counter>();
    counter.Invoke("NoSuchOperation", 0.1f);
    // No frame has run, so the name is looked up when the call is scheduled and not when it falls
    // due.
    EXPECT_EQ(Engine::Get().scheduler().size(), 0u);
    EXPECT_EQ(Debug::ErrorCount(), 1u);
}

using FrameClockTest = EngineTest;

TEST_F(FrameClockTest, FrameTimeIsCappedRealTimeTimesScale) {
    struct Case {
        double real;
        float scale;
        float expectedDelta;
        float expectedUnscaled;
    };
    // The cap is a third of a second, as the 1.0 row shows. The scale touches only the scaled
    // value: 0.1 s at a tenth gives 0.01 against 0.1 unscaled. Negative real time counts as zero.
    const Case cases[] = {{0.02, 1.0f, 0.02f, 0.02f},
                          {1.0, 1.0f, 1.0f / 3.0f, 1.0f / 3.0f},
                          {0.1, 0.1f, 0.01f, 0.1f},
                          {0.1, 0.0f, 0.0f, 0.1f},
                          {-1.0, 1.0f, 0.0f, 0.0f}};
    for (const Case& c : cases) {
        Time::SetTimeScale(c.scale);
        RunFrames(1, c.real);
        EXPECT_FLOAT_EQ(Time::deltaTime(), c.expectedDelta) << c.real << " x " << c.scale;
        EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), c.expectedUnscaled) << c.real;
    }
}

TEST_F(FrameClockTest, FixedStepsFollowScaledTime) {
    struct Case {
        float scale;
        int frames;
        double real;
        int expectedSteps;
    };
    // A step covers 0.02 s of scaled time. In slow motion 100 frames of 0.02 s make 0.2 s, hence
    // 10 steps; at 60 Hz some frames run no step.
    const Case cases[] = {
        {1.0f, 50, 0.02, 50},      // one step a frame
        {1.0f, 60, 1.0 / 60, 50},  // 1 s of frames at 60 Hz is 50 steps
        {0.0f, 100, 0.02, 0},      // paused: no physics at all
        {0.1f, 100, 0.02, 10},     // slow motion
    };
    for (const Case& c : cases) {
        Engine::Get().Reset();
        Time::SetTimeScale(c.scale);
        Counter& counter = CreateGameObject("C").AddComponent<Counter>();
        RunFrames(c.frames, c.real);
        EXPECT_EQ(counter.fixedSteps, c.expectedSteps) << "scale " << c.scale;
    }
}

TEST_F(FrameClockTest, FrameCounterCountsEveryFrame) {
    RunFrames(7);
    EXPECT_EQ(Time::frameCount(), 7);
}

}  // namespace
}  // namespace orvo::test
