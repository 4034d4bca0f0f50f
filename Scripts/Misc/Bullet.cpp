#include "Scripts/Misc/Bullet.h"

#include "Scripts/Entity/Entity.h"
#include "Scripts/Entity/EntityHitbox.h"
#include "Scripts/Singletons/ObjectPool.h"

namespace orvo {

Bullet::Bullet(GameObject* carrot, float moveSpeed, EntityHitbox* hitbox)
    : Carrot(carrot), MoveSpeed(moveSpeed), Hitbox(hitbox) {}

void Bullet::FixedUpdate() {
    EntityHitbox* hitbox = Hitbox.get();
    Entity* owner = hitbox ? hitbox->entity.get() : nullptr;
    float k = 1.0f;
    if (owner) {
        k = 1.0f + owner->stats.AttackSpeed;
    } else if (ObjectPool* pool = ObjectPool::instance()) {
        // An ownerless bullet goes back, still taking this last step.
        pool->PoolObject(gameObject());
    }
    GameObject* carrot = Carrot.get();
    if (!carrot) return;
    // Per tick, not per second: the step length plays no part.
    Vector3 here = transform().position();
    Vector3 target = carrot->transform().position();
    transform().SetPosition(Vector3::MoveTowards(here, target, k * MoveSpeed));
}

}  // namespace orvo
