#pragma once

namespace orvo {

class Entity;

// One attack kind, an authored object shared by every attacker that uses it.
class EntityAttack {
  public:
    // Identifier of the kind; nothing reads it.
    int ID = 1;
    // Base cooldown in seconds, before the attacker's attack rate.
    float Cooldown = 1.0f;
    // Chooses the player's attack animation.
    bool isMelee = false;

    virtual ~EntityAttack() = default;

    // Performs one attack for `entity`; the caller has already set its attack cooldown.
    virtual void Execute(Entity& entity) const = 0;
};

}  // namespace orvo
