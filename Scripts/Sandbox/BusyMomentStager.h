#pragma once

#include "platform/core/Component.h"

namespace orvo {

// A developer's shortcut to a busy moment, for screenshots and for looking at the effects under
// load: once a run's gameplay screen is up, it makes the player sturdy and attacking on its own,
// grants every summoning upgrade twice, sets the loop clock just short of the boss's arrival and
// places a crowd of enemies from the pool around the player; afterwards it takes the first of
// every upgrade offer, so that play goes on by itself. Installed only when the
// environment variable ORVO_STAGE_BUSY_MOMENT is set (to the crowd size, 320 when not a number);
// a player never meets it.
class BusyMomentStager : public Component {
  public:
    static constexpr const char* kVariable = "ORVO_STAGE_BUSY_MOMENT";

    int Crowd = 320;

    // Adds a persistent stager when the variable asks for one.
    static void InstallIfAsked();

    void Update() override;

  private:
    void Stage();
    void GrantSummons();
    void TakeFirstOffer();
    void PlaceCrowd();

    int framesOnScreen_ = 0;
    bool staged_ = false;
};

}  // namespace orvo
