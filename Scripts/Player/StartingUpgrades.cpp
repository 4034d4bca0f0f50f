/*
 * Applies the listed upgrades to the entity held by PlayerData, checking ownership right before
 * each one and skipping null entries; without an entity it does nothing.
 */
#include "Scripts/Player/StartingUpgrades.h"

#include "Scripts/Entity/Entity.h"
#include "Scripts/Singletons/PlayerData.h"
#include "Scripts/Upgrades/Upgrade.h"

namespace orvo {

void StartingUpgrades::Start() {
    PlayerData* data = PlayerData::instance();
    Entity* entity = data ? data->PlayerEntity.get() : nullptr;
    if (!entity) return;
    for (const Upgrade* upgrade : Upgrades) {
        if (upgrade && !entity->ContainerWithUpgrade(*upgrade)) upgrade->Apply(*entity);
    }
}

}  // namespace orvo
