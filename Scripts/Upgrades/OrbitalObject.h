#pragma once

#include "Scripts/Upgrades/UpgradeGrantedObject.h"

namespace orvo {

// Circles the player at one radian per second, at the radius its upgrade gave it. It follows
// the player whoever owns its hitboxes.
class OrbitalObject : public UpgradeGrantedObject {
  public:
    void Update() override;

    void setRadians(float value) { radians = value; }
    void setRadius(float value) { radius = value; }
    float Radians() const { return radians; }
    float Radius() const { return radius; }

  private:
    // Current angle on the orbit.
    float radians = 0.0f;
    float radius = 0.0f;
};

}  // namespace orvo
