#pragma once

#include "Scripts/RecordGate.h"

namespace orvo {

// The record gate met when the game has been beaten.
class ToggleIfGameBeaten : public RecordGate {
  public:
    bool IsMet(const SaveFile& record) const override;
};

}  // namespace orvo
