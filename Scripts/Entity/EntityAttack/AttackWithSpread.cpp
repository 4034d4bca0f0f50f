/*
 * Pulls several pooled objects and lays them out in a fan around the attacker's facing, passing
 * each to AssignHitboxes once it is placed.
 */
#include "Scripts/Entity/EntityAttack/AttackWithSpread.h"

#include "Scripts/Entity/Entity.h"
#include "Scripts/Singletons/ObjectPool.h"

namespace orvo {

void AttackWithSpread::Execute(Entity& entity) const {
    ObjectPool* pool = ObjectPool::instance();
    if (!AttackObject || !pool) return;
    float scale = 1.0f + entity.stats.AttackSize;
    // Centres the fan: Count 3 with SpreadAngle 15 starts at -15 and yields -15, 0 and 15. Count 1
    // yields 0.
    float first = -0.5f * static_cast<float>(Count - 1) * SpreadAngle;
    for (int i = 0; i < Count; ++i) {
        // An exhausted pool cuts the fan short; the objects already out stay.
        GameObject* instance = pool->PullObject(AttackObject->name);
        if (!instance) return;
        float yaw = first + static_cast<float>(i) * SpreadAngle;
        Transform& placement = instance->transform();
        placement.SetLocalScale(scale);
        placement.SetPosition(entity.FacingPos);
        placement.SetRotation(entity.FacingRot * Quaternion::Euler(0.0f, yaw, 0.0f));
        entity.AssignHitboxes(*instance);
    }
}

}  // namespace orvo
