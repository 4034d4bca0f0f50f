#pragma once

#include "Scripts/Upgrades/Upgrade.h"

namespace orvo {

struct Template;

// Places one explosion object at its owner or at the owner's last hit, larger as the stack
// grows. No chance roll and no re-arm: a gated explosive fires on every check.
class Explosive : public Upgrade {
  public:
    struct Settings {
        // The explosion object; its name is the pool key.
        const Template* EffectObject = nullptr;
        // Centre on the owner's own position rather than its last hit.
        bool EntityIsCenter = false;
    };

    Explosive();
    explicit Explosive(const Settings& settings);

    void Apply(Entity& entity) const override;
    void Proc(Entity& entity, int stack) const override;
    void Unapply(Entity& entity) const override;

    // Uniform scale of the explosion at `stack`: 0.5 at stack 1, about 0.99 at stack 8.
    static float ScaleAt(int stack);

    const Settings& settings() const { return config; }

  private:
    Settings config;
};

}  // namespace orvo
