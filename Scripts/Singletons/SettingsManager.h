#pragma once

#include "Scripts/Singletons/Singleton.h"

namespace orvo {

// The settings service. The control settings are read live by the player controller.
class SettingsManager : public Singleton<SettingsManager> {
  public:
    bool AimWithMovement = false;
    bool Autofire = false;
};

}  // namespace orvo
