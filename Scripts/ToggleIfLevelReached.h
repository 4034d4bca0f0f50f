#pragma once

#include "Scripts/RecordGate.h"

namespace orvo {

// The record gate met when the highest level reached is at least levelToReach.
class ToggleIfLevelReached : public RecordGate {
  public:
    int levelToReach = 0;

    bool IsMet(const SaveFile& record) const override;
};

}  // namespace orvo
