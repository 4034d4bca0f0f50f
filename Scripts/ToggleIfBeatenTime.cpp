/*
 * Compares the recorded longest time with the threshold; an equal time passes.
 */
#include "Scripts/ToggleIfBeatenTime.h"

#include "Scripts/SaveFile.h"

namespace orvo {

bool ToggleIfBeatenTime::IsMet(const SaveFile& record) const {
    return record.LongestTime >= timeToBeat;
}

}  // namespace orvo
