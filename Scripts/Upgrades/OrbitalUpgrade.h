#pragma once

#include "Scripts/Upgrades/Upgrade.h"

namespace orvo {

struct Template;

// Places orbitals that circle the player, evenly spaced, more of them as the stack grows. A
// proc must win a chance roll and re-arms the owner's cooldown after placing.
class OrbitalUpgrade : public Upgrade {
  public:
    struct Settings {
        // The orbital's template; its root carries the OrbitalObject and its name is the pool
        // key.
        const Template* SpawnObject = nullptr;
        // Orbit radius given to each placed orbital.
        float radius = 0.0f;
        // Orbitals per proc before the stack bonus.
        int StartingAmount = 0;
        // Whether a proc must win the chance roll.
        bool UseRng = true;
        // Chance threshold of the roll.
        float RngChance = 0.1f;
    };

    OrbitalUpgrade();
    explicit OrbitalUpgrade(const Settings& settings);

    void Apply(Entity& entity) const override;
    void Proc(Entity& entity, int stack) const override;
    void Unapply(Entity& entity) const override;

    const Settings& settings() const { return config; }

  private:
    void PlaceOne(Entity& entity, float angle) const;

    Settings config;
};

}  // namespace orvo
