#pragma once

#include <cstdint>
#include <string>

#include "Scripts/Upgrades/UpgradeContainer.h"

namespace orvo {

class Entity;
struct Sprite;

// Something the player can gain: texts, icon, an identifier, a cooldown and the trigger on which
// its effect fires. Upgrades are authored objects that exist once for the whole process and are
// shared by every entity that owns them, so they hold no per-entity state (that lives in each
// entity's UpgradeContainer) and all their operations are const.
class Upgrade {
  public:
    // The trigger as authored. OnSpawn is listed but never dispatched.
    enum class ProcType : int32_t {
        None = 0,
        OnAttack = 1,
        OnTakeDamage = 2,
        OnKill = 3,
        OnTimer = 4,
        OnSpawn = 5,
        OnDealDamage = 6,
    };

    std::string UpgradeName = "An Upgrade";
    std::string UpgradeDescription = "Upgrade Description";
    std::string UpgradeShortDescription = "Short Description";
    const Sprite* UpgradeIcon = nullptr;
    // Key of a permanent upgrade in the save file.
    int ID = 1;
    // Seconds; 0 or more gives the owned container a running cooldown, a negative value none.
    float Cooldown = 0.0f;
    ProcType ProcCondition = ProcType::None;

    virtual ~Upgrade() = default;

    // The upgrade is gained by `entity`.
    virtual void Apply(Entity& entity) const = 0;
    // The effect fires for `entity`; `stack` is the owning container's Stack.
    virtual void Proc(Entity& entity, int stack) const = 0;
    // One gain is taken back from `entity`.
    virtual void Unapply(Entity& entity) const = 0;

    // A fresh container for this upgrade: mapped trigger, stack 1, ready cooldown if any.
    UpgradeContainer CreateUpgradeContainer() const;

    // The dispatched trigger for an authored one; unknown values dispatch as None.
    static UpgradeContainer::ProcType DispatchedTrigger(ProcType authored);

  protected:
    // Records one gain on `entity` (a new container or one more stack) and refreshes the player's
    // upgrade display when `entity` is the player's.
    void AddToUpgradeList(Entity& entity) const;
    // Takes one gain back; the container leaves the list when its stack reaches 0. The display is
    // not refreshed.
    void RemoveFromUpgradeList(Entity& entity) const;
};

}  // namespace orvo
