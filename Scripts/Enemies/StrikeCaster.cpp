/*
 * Counts down between strikes and, once the target is in range, runs the attack at the spot where
 * the target stands.
 */
#include "Scripts/Enemies/StrikeCaster.h"

#include "Scripts/Enemies/Enemy.h"
#include "Scripts/Entity/Entity.h"
#include "Scripts/Singletons/UIManager.h"
#include "platform/core/GameObject.h"

namespace orvo {

void StrikeCaster::OnEnable() {
    if (!enemy_) enemy_ = Ref<Enemy>(GetComponent<Enemy>());
    cooldown_.Set(Interval);
}

void StrikeCaster::Update() {
    Enemy* enemy = enemy_.get();
    Entity* e = enemy ? enemy->entity.get() : nullptr;
    GameObject* goal = enemy ? enemy->target.get() : nullptr;
    if (!e || !goal || !Attack || UIManager::ChoosingUpgrade() || !enemy->CanDealDamage()) return;
    // Reached only past the guard above, so an upgrade choice or the warm-up freezes the
    // countdown.
    cooldown_.Tick();
    if (!cooldown_.Up()) return;
    Vector3 aim = goal->transform().position();
    // Returns before the cooldown is set again, so the strike stays ready.
    if (Vector3::Distance(aim, transform().position()) > Range) return;
    // Interval 5 with AttackRate 0.25 gives 4 seconds.
    cooldown_.Set(Interval / (1.0f + e->stats.AttackRate));
    e->FacingPos = aim;
    e->FacingRot = Quaternion::identity();
    Attack->Execute(*e);
}

}  // namespace orvo
