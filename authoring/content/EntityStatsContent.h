#pragma once

#include "Scripts/Entity/EntityStats.h"
#include "authoring/content/ContentNode.h"

namespace orvo {

// Reads a stat block: every field is optional and defaults to the block's constructor value, or
// to `defaults` (a stat boost starts from all zeros).
EntityStats ReadEntityStats(const ContentNode& node, const EntityStats& defaults = EntityStats{});

}  // namespace orvo
