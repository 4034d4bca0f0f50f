/*
 * Answers the gate directly from the record's flag, with no threshold.
 */
#include "Scripts/ToggleIfGameBeaten.h"

#include "Scripts/SaveFile.h"

namespace orvo {

bool ToggleIfGameBeaten::IsMet(const SaveFile& record) const {
    return record.BeatenGame;
}

}  // namespace orvo
