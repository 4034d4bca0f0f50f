#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "Scripts/Player/Player.h"
#include "Scripts/Upgrades/BackShield.h"
#include "support/CombatFixture.h"

namespace orvo::test {

// A loaded "Gameplay" screen whose pool holds the objects the summoning upgrades place, each
// with a hitbox: "Area" (8), "Blast" (2), "Orbital" (6), "Sigil" (2), "SpentSigil" (0),
// "BackShield" (1, a deflector belonging to `shieldUpgrade`), "Plain" (2, a hitbox and nothing
// else) and deflectable "Arrow" projectiles (8).
class SummonTest : public CombatTest {
  protected:
    void AddTemplates() override;

    const Template* Effect(std::string_view name) const;
    // Active instances of the named template, in the order they were last activated.
    static std::vector<GameObject*> Out(std::string_view name);
    // Every instance of the named template that is out goes back to the pool.
    void ReturnAll(std::string_view name);
    // Puts a player controller on the player's body with a model turned to `yaw` degrees.
    Player& GivePlayerModel(float yaw);
    // Every "Rolled: " line so far, as text after the prefix.
    static std::vector<std::string> RollTexts();

    std::unique_ptr<BackShield> shieldUpgrade;

  private:
    std::vector<const Template*> effects_;
};

}  // namespace orvo::test
