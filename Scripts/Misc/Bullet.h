#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace orvo {

class EntityHitbox;

// A projectile that flies toward its carrot, a point ahead of it that travels with it, by a fixed
// distance per physics tick scaled by its owner's attack speed.
class Bullet : public Component {
  public:
    Bullet() = default;
    // `carrot` is normally a child placed ahead of the bullet; `hitbox` is the bullet's own.
    Bullet(GameObject* carrot, float moveSpeed, EntityHitbox* hitbox);

    void FixedUpdate() override;

  private:
    Ref<GameObject> Carrot;
    // Distance per physics tick at an attack speed of 0.
    float MoveSpeed = 0.0f;
    Ref<EntityHitbox> Hitbox;
    // Carried for authored data; nothing reads it.
    float mult = 1.0f;
};

}  // namespace orvo
