/*
 * Each proc pulls one shield and has the owner assign its hitboxes; the stack is ignored, and a
 * failed pull places nothing.
 */
#include "Scripts/Upgrades/BackShield.h"

#include "Scripts/Entity/Entity.h"
#include "Scripts/Upgrades/SummonRules.h"

namespace orvo {

void BackShield::Apply(Entity& entity) const {
    AddToUpgradeList(entity);
}

void BackShield::Unapply(Entity& entity) const {
    RemoveFromUpgradeList(entity);
}

void BackShield::Proc(Entity& entity, int /*stack*/) const {
    if (GameObject* shield = SummonRules::Pull(EffectObject)) entity.AssignHitboxes(*shield);
}

}  // namespace orvo
