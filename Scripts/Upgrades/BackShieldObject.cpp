/*
 * Links a placed shield to the player's upgrade container, read once on enable for strength and
 * rewritten every physics step for cooldown.
 */
#include "Scripts/Upgrades/BackShieldObject.h"

#include "Scripts/Misc/ProjectileDeflector.h"
#include "Scripts/Singletons/PlayerData.h"
#include "Scripts/Upgrades/Upgrade.h"

namespace orvo {

namespace {
constexpr int kDeflectsAboveStack = 2;
}

BackShieldObject::BackShieldObject(const Upgrade* shieldUpgrade, ProjectileDeflector* shield)
    : upgrade(shieldUpgrade), deflector(shield) {}

UpgradeContainer* BackShieldObject::PlayersContainer() const {
    PlayerData* data = PlayerData::instance();
    Entity* player = data ? data->PlayerEntity.get() : nullptr;
    // Also covers a default-constructed object, which has no upgrade.
    if (!player || !upgrade) return nullptr;
    return player->ContainerWithUpgrade(*upgrade);
}

void BackShieldObject::OnEnable() {
    UpgradeContainer* owned = PlayersContainer();
    ProjectileDeflector* shield = deflector.get();
    if (owned && shield) shield->Deflects = owned->Stack + kDeflectsAboveStack;
}

void BackShieldObject::FixedUpdate() {
    // Refilling it each step keeps the countdown from finishing; a non-null container implies a
    // non-null upgrade.
    if (UpgradeContainer* owned = PlayersContainer()) owned->Cooldown.Set(upgrade->Cooldown);
}

}  // namespace orvo
