#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

namespace orvo {

// On the game-over panel: each time the panel opens, its label names what dealt the player's
// killing blow (the run manager's KilledBy), after `Prefix`. With nothing named the label keeps
// its text.
class DeathCauseText : public Component {
  public:
    Ref<Text> Label;
    std::string Prefix = "Killed by ";

    void OnEnable() override;
};

}  // namespace orvo
