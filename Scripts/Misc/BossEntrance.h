#pragma once

#include "Scripts/Singletons/PoolKeys.h"
#include "platform/core/Component.h"

namespace orvo {

// Announces the boss where it is placed: on its first frame after each activation (the spawner
// places it after pulling it, and the pool's own build never ticks it) the entrance effect is
// pulled at its feet. The effect carries the roar.
class BossEntrance : public Component {
  public:
    static constexpr const char* kEffect = PoolKeys::BossEntrance;

    void OnEnable() override;
    void Update() override;

    bool announced() const { return announced_; }

  private:
    bool announced_ = true;
};

}  // namespace orvo
