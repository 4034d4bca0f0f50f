#pragma once

#include <cstdint>

#include "Scripts/Misc/Cooldown.h"

namespace orvo {

class Upgrade;

// One entity's record of one upgrade it owns: the trigger as dispatched, the stack of gains and
// the cooldown that gates timed and on-deal-damage procs. It refers to the upgrade, which is
// shared by every entity that owns it, without owning it.
class UpgradeContainer {
  public:
    // The trigger as dispatched. Numbered differently from Upgrade::ProcType: there is no OnSpawn
    // and OnDealDamage is 5.
    enum class ProcType : int32_t {
        None = 0,
        OnAttack = 1,
        OnTakeDamage = 2,
        OnKill = 3,
        OnTimer = 4,
        OnDealDamage = 5,
    };

    ProcType ProcCondition = ProcType::None;
    // Only then does the cooldown run down in the entity's frame ticks.
    bool HasCooldown = false;
    orvo::Cooldown Cooldown;
    // Gains net of take-backs; at least 1 while the container is listed.
    int Stack = 1;
    const orvo::Upgrade* Upgrade = nullptr;
};

}  // namespace orvo
