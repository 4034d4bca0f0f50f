#include "Scripts/Upgrades/PlayerWeapon.h"

#include "Scripts/Entity/Entity.h"
#include "Scripts/Player/Player.h"

namespace orvo {

void PlayerWeapon::Apply(Entity& entity) const {
    // Without an authored attack the player would be left unable to attack at all.
    if (!NewWeapon) return;
    GameObject* body = entity.EntityObject.get();
    Player* controller = body ? body->GetComponent<Player>() : nullptr;
    if (controller) controller->AttackAbility = NewWeapon;
}

void PlayerWeapon::Proc(Entity& /*entity*/, int /*stack*/) const {}

void PlayerWeapon::Unapply(Entity& /*entity*/) const {}

}  // namespace orvo
