#pragma once

#include "Scripts/RecordGate.h"

namespace orvo {

// The record gate met when the longest run lasted at least timeToBeat seconds.
class ToggleIfBeatenTime : public RecordGate {
  public:
    float timeToBeat = 0.0f;

    bool IsMet(const SaveFile& record) const override;
};

}  // namespace orvo
