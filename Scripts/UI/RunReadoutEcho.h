#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

namespace orvo {

// While a level-up, the pause menu or the options opened from it are shown, the run timer and the
// damage per second stay in view, dimmed, under the panels: copies of their last values (the
// gameplay panel itself is hidden in those states).
class RunReadoutEcho : public Component {
  public:
    Ref<GameObject> Root;
    Ref<Text> Timer;
    Ref<Text> DPS;

    void Update() override;

  private:
    static void Copy(const Ref<Text>& from, const Ref<Text>& to);
};

}  // namespace orvo
