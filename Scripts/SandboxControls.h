#pragma once

#include <vector>

#include "platform/core/Component.h"

namespace orvo {

class Upgrade;

// The sandbox screen's helpers on the tool keys: F1 grants 5 experience, F2 enough for the next
// level, F3 heals (and revives) the player, F4 grants the next upgrade of `grantable` in turn.
class SandboxControls : public Component {
  public:
    static constexpr int kSmallGrant = 5;
    std::vector<const Upgrade*> grantable;

    void Update() override;

    void GrantExperience(int amount);
    void GrantNextLevel();
    void HealPlayer();
    void GrantNextUpgrade();
    void Grant(const Upgrade& upgrade);

  private:
    size_t nextUpgrade_ = 0;
};

}  // namespace orvo
