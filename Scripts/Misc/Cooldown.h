#pragma once

namespace orvo {

// A countdown in seconds of frame time (invulnerability, attack and upgrade cooldowns). The
// timer never goes below 0; 0 means the cooldown is up.
class Cooldown {
  public:
    // Runs the timer down by one frame; a result of 0 or less becomes 0.
    void Tick();
    bool Up() const { return timer <= 0.0f; }
    // Starts the countdown at `time` seconds; 0, a negative value or NaN leave it up.
    void Set(float time);
    // Seconds left, for displays and tests.
    float TimeLeft() const { return timer; }

  private:
    float timer = 0.0f;
};

}  // namespace orvo
