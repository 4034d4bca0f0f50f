#pragma once

#include "Scripts/Upgrades/UpgradeGrantedObject.h"

namespace orvo {

// Shrinks its object by a quarter of a unit per second on every axis and returns it to the pool
// once it has shrunk away: a sigil placed at scale k lasts k / 0.25 seconds.
class SigilObject : public UpgradeGrantedObject {
  public:
    void Update() override;
};

}  // namespace orvo
