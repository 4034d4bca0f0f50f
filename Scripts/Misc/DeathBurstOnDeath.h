#pragma once

#include "Scripts/Singletons/PoolKeys.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Color.h"

namespace orvo {

class Entity;

// Watches an enemy: when its object is given back to the pool while its entity is dead (the enemy
// returns itself before clearing its death flag), a death burst in the enemy's colour is pulled
// where it fell. Despawns and the sweep after the boss's death leave no burst.
class DeathBurstOnDeath : public Component {
  public:
    static constexpr const char* kEffect = PoolKeys::EnemyDeathBurst;

    Color BurstColor = Color::white();
    float Size = 1.0f;

    void Awake() override;
    void OnDisable() override;

  private:
    Ref<Entity> entity_;
};

}  // namespace orvo
