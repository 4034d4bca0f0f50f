#pragma once

#include <cstdint>

namespace orvo {

// The frame clock. Frame time is the real time since the previous frame, capped at 1/3 s, times
// the time scale; inside a fixed step it reads as the fixed step length. Fixed steps are driven
// by scaled time, so a time scale of 0 stops them.
class Time {
  public:
    static constexpr float kFixedDeltaTime = 0.02f;
    static constexpr float kMaximumDeltaTime = 1.0f / 3.0f;

    static float deltaTime() { return inFixedStep_ ? kFixedDeltaTime : deltaTime_; }
    static float unscaledDeltaTime() { return unscaledDeltaTime_; }
    static float fixedDeltaTime() { return kFixedDeltaTime; }
    static float timeScale() { return timeScale_; }
    // Negative or non-finite scales are refused (kept at the previous value).
    static void SetTimeScale(float scale);
    // Seconds of scaled time since the engine started.
    static double time() { return time_; }
    static double unscaledTime() { return unscaledTime_; }
    static int64_t frameCount() { return frameCount_; }
    static bool inFixedStep() { return inFixedStep_; }

  private:
    friend class Engine;
    static void Reset();

    static inline float deltaTime_ = 0.0f;
    static inline float unscaledDeltaTime_ = 0.0f;
    static inline float timeScale_ = 1.0f;
    static inline double time_ = 0.0;
    static inline double unscaledTime_ = 0.0;
    static inline int64_t frameCount_ = 0;
    static inline bool inFixedStep_ = false;
};

}  // namespace orvo
