#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

namespace orvo {

class PlayerUpgradeBar;

// The name and stacks of the owned upgrade under the pointer, over the run's upgrade row.
class UpgradeHoverTip : public Component {
  public:
    Ref<PlayerUpgradeBar> Bar;
    Ref<GameObject> Tip;
    Ref<Text> TipText;

    void Update() override;

  private:
    // The element of the row under the pointer, or -1.
    int Hovered() const;

    int shown_ = -2;
    int shownStack_ = 0;
};

}  // namespace orvo
