#pragma once

#include "authoring/content/ContentNode.h"

namespace orvo {

// The pickups and the vase from pickups.json: experience pickups (any number of sizes), the
// heart, the skill point pickup and the vase with its possible drops, each a pooled template
// with a trigger on the pickup layer.
class PickupContent {
  public:
    static void Load(const ContentNode& root);
};

}  // namespace orvo
