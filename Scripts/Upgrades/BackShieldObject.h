#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace orvo {

class ProjectileDeflector;
class Upgrade;
class UpgradeContainer;

// The placed back shield. On activation it takes its strength from the player's stack of its
// upgrade (stack + 2 projectiles); while it exists it keeps that upgrade's cooldown full, so the
// next shield comes Cooldown seconds after this one breaks.
class BackShieldObject : public Component {
  public:
    BackShieldObject() = default;
    // `upgrade` is the back shield this object belongs to; `deflector` the shield's deflector.
    BackShieldObject(const Upgrade* upgrade, ProjectileDeflector* deflector);

    void OnEnable() override;
    void FixedUpdate() override;

  private:
    // The player's container of `upgrade`, or nullptr when the player does not own it.
    UpgradeContainer* PlayersContainer() const;

    const Upgrade* upgrade = nullptr;
    Ref<ProjectileDeflector> deflector;
};

}  // namespace orvo
