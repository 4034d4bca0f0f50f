#pragma once

#include "Scripts/Upgrades/Upgrade.h"

namespace orvo {

class EntityAttack;

// Replaces the player's attack when gained. It makes no container: the change lives in the
// current player object only, and the next loop's player object starts with its template's
// attack again.
class PlayerWeapon : public Upgrade {
  public:
    explicit PlayerWeapon(const EntityAttack* newWeapon = nullptr) : NewWeapon(newWeapon) {}

    // Only an entity whose object is live and carries the player controller changes weapon.
    void Apply(Entity& entity) const override;
    void Proc(Entity& entity, int stack) const override;
    void Unapply(Entity& entity) const override;

    const EntityAttack* Weapon() const { return NewWeapon; }

  private:
    const EntityAttack* NewWeapon;
};

}  // namespace orvo
