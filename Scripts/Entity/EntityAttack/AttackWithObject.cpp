#include "Scripts/Entity/EntityAttack/AttackWithObject.h"

#include "Scripts/Entity/Entity.h"
#include "Scripts/Singletons/ObjectPool.h"

namespace orvo {

void AttackWithObject::Execute(Entity& entity) const {
    ObjectPool* pool = ObjectPool::instance();
    if (!AttackObject || !pool) return;
    // Exhausted pool: the attack is skipped; the attacker's cooldown already runs.
    GameObject* instance = pool->PullObject(AttackObject->name);
    if (!instance) return;
    Transform& placement = instance->transform();
    placement.SetLocalScale(1.0f + entity.stats.AttackSize);
    placement.SetPosition(entity.FacingPos);
    placement.SetRotation(entity.FacingRot);
    entity.AssignHitboxes(*instance);
}

}  // namespace orvo
