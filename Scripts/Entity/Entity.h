#pragma once

#include <string>
#include <vector>

#include "Scripts/Entity/EntityStats.h"
#include "Scripts/Entity/EntityType.h"
#include "Scripts/Misc/Cooldown.h"
#include "Scripts/Upgrades/UpgradeContainer.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace orvo {

class DamageNumber;
class EntityHitbox;
class Upgrade;

// The combat record of the player and of every enemy: side, stats, owned upgrades, death flag,
// invulnerability after a hit, where its attacks appear and where it last hit something.
// TakeDamage is the one place where any hit on any entity is resolved.
class Entity : public Component {
  public:
    EntityType Type = EntityType::Undefined;
    // The object standing for the combatant in the world (set by its controller).
    Ref<GameObject> EntityObject;
    EntityStats stats;
    // Owned upgrades in the order they were first gained.
    std::vector<UpgradeContainer> Upgrades;
    bool Dead = false;
    Vector3 FacingPos;
    Quaternion FacingRot;
    // Position of the object this entity last hit; the centre of area effects.
    Vector3 LastHit;

    // Regeneration, invulnerability countdown, upgrade cooldowns, timed upgrades.
    void Update() override;

    // Resolves one hit on this entity by attacker `E`, scaled by the hitbox's `Modifier`.
    void TakeDamage(Entity& E, float Modifier);

    // Stamps every active hitbox under `root` with this entity as owner and its side's tag.
    void AssignHitboxes(GameObject& root);

    // Trigger points of the owned upgrades; each fires the matching containers in list order.
    void ProcOnAttack();
    void ProcOnTakeDamage();
    void ProcOnDealDamage();
    void ProcOnKill();
    void ProcOnTimer();
    void ProcAnUpgrade(const UpgradeContainer& P);
    // Runs the container cooldowns down by one frame, except during upgrade selection.
    void TickUpgradeCooldowns();
    // The container of `Up` in this entity's list, or nullptr.
    UpgradeContainer* ContainerWithUpgrade(const Upgrade& Up);

    // The name of the object standing for the combatant, its words spaced ("DreadKnight" reads
    // "Dread Knight").
    std::string DisplayName() const;

    // Seconds of invulnerability left after the last accepted hit.
    float InvulnerableTimeLeft() const { return IFrames.TimeLeft(); }

  private:
    void ProcMatching(UpgradeContainer::ProcType trigger, bool gatedByCooldown);
    // Where the combatant stands: its EntityObject, or this component's own object when the
    // controller has not linked one.
    Vector3 WorldPosition() const;
    void ShowEvadedNumber(GameObject* number, DamageNumber* label);
    void ShowLandedNumber(GameObject* number, DamageNumber* label, int shown, bool critical);
    void Die(Entity& E);
    static void LogDamage(float damage);

    Cooldown IFrames;
    std::vector<EntityHitbox*> hitboxScratch_;
};

}  // namespace orvo
