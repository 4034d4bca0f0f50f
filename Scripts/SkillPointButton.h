#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace orvo {

class Upgrade;

// One shop button: buys one more stack of a permanent upgrade at a price that grows with the
// stacks owned, and refunds them all at the prices they cost.
class SkillPointButton : public Component {
  public:
    static constexpr int kClickSound = 7;

    const Upgrade* AssignedUpgrade = nullptr;
    Ref<Text> UpgradeText;
    Ref<Text> StackCostText;
    Ref<Image> UpgradeIcon;
    int Stack = 0;
    int Cost = 500;
    float CostScaleFactor = 0.05f;

    SkillPointButton();

    void Start() override;
    void Update() override;

    // Cost to the power (CostScaleFactor x Stack + 1), rounded half to even; a price past the
    // 32-bit range is held at the largest 32-bit integer.
    int GetScaledCost() const;
    void AddToUpgradeList();
    void RefundUpgrade();

  private:
    void WriteStackCost();
    std::string line_;
    int shownStack_ = -1;
    int shownCost_ = -1;
};

}  // namespace orvo
