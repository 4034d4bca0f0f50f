#pragma once

#include "Scripts/Upgrades/Upgrade.h"

namespace orvo {

class GameObject;
struct Template;
struct Vector3;

// Places a ring or a fan of area objects around its owner or around the owner's last hit,
// more of them as the stack grows. A proc must win a chance roll (whose odds also grow with the
// stack) and re-arms the owner's cooldown after placing.
class AOE : public Upgrade {
  public:
    struct Settings {
        // The area object; its name is the pool key.
        const Template* EffectObject = nullptr;
        // Distance of each object from the centre.
        float AoeRadius = 0.5f;
        // Objects per proc before the stack bonus.
        int StartingAmount = 1;
        // Whether a proc must win the chance roll.
        bool UseRng = true;
        // Chance threshold of the roll.
        float RngChance = 0.1f;
        // Centre on the owner's own position rather than its last hit.
        bool EntityIsCenter = false;
        // Fan out in front of the player's model rather than at random angles.
        bool UsePlayerRot = false;
        // Turn each object to face away from the centre.
        bool rotateObjects = false;
    };

    AOE();
    explicit AOE(const Settings& settings);

    void Apply(Entity& entity) const override;
    void Proc(Entity& entity, int stack) const override;
    void Unapply(Entity& entity) const override;

    const Settings& settings() const { return config; }

  private:
    // Angle in radians of object `index` of `count`, measured so that (-cos, 0, sin) points
    // outward. A fan is centred on `facingYaw` (degrees), 30 degrees between objects.
    float PlacementAngle(int index, int count, float facingYaw) const;
    void PlaceOne(Entity& entity, const GameObject& body, float angle) const;
    static void LogRoll(float roll);

    Settings config;
};

}  // namespace orvo
