/*
 * Compares the recorded highest level with the threshold; an equal level passes.
 */
#include "Scripts/ToggleIfLevelReached.h"

#include "Scripts/SaveFile.h"

namespace orvo {

bool ToggleIfLevelReached::IsMet(const SaveFile& record) const {
    return record.HighestLevel >= levelToReach;
}

}  // namespace orvo
