/*
 * Pulls a named effect from the pool, poses it and returns its component, through which the caller
 * can tint the layers. A layer resets its tint on activation, so a tint has to be set again for
 * each showing.
 */
#include "Scripts/Misc/PooledEffect.h"

#include <cmath>

#include "Scripts/Singletons/ObjectPool.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/math/Quaternion.h"

namespace orvo {

void PooledEffect::Tint(Color tint) {
    for (Ref<ScaleAndFade>& layer : Layers) {
        if (ScaleAndFade* l = layer.get()) l->Tint(tint);
    }
}

float PooledEffect::YawAt(Vector3 position) {
    // Irrational-looking factors spread nearby positions over the whole turn.
    float turn = position.x * 73.13f + position.z * 41.71f;
    // The remainder keeps the sign of the input: a turn of -400 gives -40, which becomes 320
    // below.
    float yaw = std::fmod(turn, 360.0f);
    // The negated test also catches NaN, which ends as a yaw of 0.
    if (!(yaw >= 0.0f)) yaw = std::isfinite(yaw) ? yaw + 360.0f : 0.0f;
    // A tiny negative remainder rounds up to a whole turn.
    return yaw < 360.0f ? yaw : 0.0f;
}

PooledEffect* PooledEffect::Spawn(std::string_view key, Vector3 position, float size) {
    ObjectPool* pool = ObjectPool::instance();
    GameObject* o = pool ? pool->PullObject(key) : nullptr;
    if (!o) return nullptr;
    o->transform().SetPosition(position);
    o->transform().SetRotation(Quaternion::AngleAxis(YawAt(position), Vector3::up()));
    o->transform().SetLocalScale(size);
    return o->GetComponent<PooledEffect>();
}

}  // namespace orvo
