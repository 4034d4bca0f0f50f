/*
 * Keeps an entity's list of owned upgrades for the concrete upgrades derived from this class. A
 * gain looks up the entity's container for this upgrade and grows its stack, or appends a new
 * container if there is none. A loss undoes one gain, and does nothing for an entity without the
 * upgrade.
 */
#include "Scripts/Upgrades/Upgrade.h"

#include "Scripts/Entity/Entity.h"
#include "Scripts/PlayerUpgradeBar.h"
#include "Scripts/Singletons/PlayerData.h"

namespace orvo {

// The two enums number their triggers differently, so a cast will not do: authored OnSpawn is 5,
// which is OnDealDamage on the dispatched side.
UpgradeContainer::ProcType Upgrade::DispatchedTrigger(ProcType authored) {
    using Dispatched = UpgradeContainer::ProcType;
    switch (authored) {
        case ProcType::OnAttack:
            return Dispatched::OnAttack;
        case ProcType::OnTakeDamage:
            return Dispatched::OnTakeDamage;
        case ProcType::OnKill:
            return Dispatched::OnKill;
        case ProcType::OnTimer:
            return Dispatched::OnTimer;
        case ProcType::OnDealDamage:
            return Dispatched::OnDealDamage;
        default:
            return Dispatched::None;  // None, OnSpawn and anything out of range
    }
}

UpgradeContainer Upgrade::CreateUpgradeContainer() const {
    UpgradeContainer container;
    container.ProcCondition = DispatchedTrigger(ProcCondition);
    container.Stack = 1;
    // Negative and NaN both fail this test: no running cooldown.
    if (Cooldown >= 0.0f) {
        container.Cooldown.Set(0.0f);
        container.HasCooldown = true;
    } else {
        container.HasCooldown = false;
    }
    container.Upgrade = this;
    return container;
}

void Upgrade::AddToUpgradeList(Entity& entity) const {
    if (UpgradeContainer* owned = entity.ContainerWithUpgrade(*this)) {
        // The cooldown is left as it stands, so another gain does not make the upgrade ready.
        owned->Stack += 1;
    } else {
        entity.Upgrades.push_back(CreateUpgradeContainer());
    }
    PlayerData* data = PlayerData::instance();
    if (!data || data->PlayerEntity.get() != &entity) return;
    if (PlayerUpgradeBar* bar = data->upgradeBar.get()) bar->Populate(entity.Upgrades);
}

void Upgrade::RemoveFromUpgradeList(Entity& entity) const {
    UpgradeContainer* owned = entity.ContainerWithUpgrade(*this);
    if (!owned) return;
    owned->Stack -= 1;
    // The index comes from pointer distance, which needs owned to point into entity.Upgrades; the
    // erase invalidates owned.
    if (owned->Stack <= 0)
        entity.Upgrades.erase(entity.Upgrades.begin() + (owned - entity.Upgrades.data()));
}

}  // namespace orvo
