#pragma once

#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/core/Template.h"

namespace orvo {

// A breakable placed by the spawn director: any player hitbox breaks it into one of its possible
// drops, each equally likely.
class Vase : public Component {
  public:
    const AudioClip* BreakSound = nullptr;
    // Pool keys by template name; at least one.
    std::vector<const Template*> PossibleDrops;

    void OnEnable() override {}
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace orvo
