#pragma once

#include "platform/core/Component.h"

namespace orvo {

// Marks the boss: registers its entity with the run manager while it is active.
class Boss : public Component {
  public:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace orvo
