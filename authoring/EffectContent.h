#pragma once

#include "authoring/ContentNode.h"

namespace orvo {

// The pooled effects the rules pull by fixed names, from effects.json: "DamageNumber" (a floating
// label with a timed return), "PlayerDead" and "BossKilledEffect".
class EffectContent {
  public:
    static void Load(const ContentNode& root);
};

}  // namespace orvo
