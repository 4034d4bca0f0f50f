#pragma once

#include "platform/core/Component.h"

namespace orvo {

// Grants skill points that grow with the total run time, shown as a floating label over the
// player; drifts to the player within reach.
class SkillPointDrop : public Component {
  public:
    static constexpr float kReach = 1.5f;

    void Update() override;
    void OnTriggerEnter(Collider& other) override;

    // The award for a draw of `r` (2 to 4) at `totalRunTime` seconds over all loops.
    static int AwardFor(float r, float totalRunTime);

  private:
    static void ShowLabel(int amount);
};

}  // namespace orvo
