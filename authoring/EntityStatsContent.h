#pragma once

#include "Scripts/Entity/EntityStats.h"
#include "authoring/ContentNode.h"

namespace orvo {

// Reads a stat block: every field is optional and defaults to the block's constructor value.
EntityStats ReadEntityStats(const ContentNode& node);

}  // namespace orvo
