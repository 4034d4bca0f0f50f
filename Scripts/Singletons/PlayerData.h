#pragma once

#include <vector>

#include "Scripts/Entity/Entity.h"
#include "Scripts/Singletons/Singleton.h"
#include "platform/core/Ref.h"
#include "platform/core/Template.h"

namespace orvo {

class Upgrade;
class PlayerUpgradeBar;

// The progression service: everything about the player that outlives a gameplay screen. The
// player's entity sits on this service's own object, so level, stats and owned upgrades survive
// the reload of the gameplay screen between loops.
class PlayerData : public Singleton<PlayerData> {
  public:
    int EXP = 0;
    int NextLevelUp = 5;
    int SkillPoints = 2000;
    Ref<Entity> PlayerEntity;
    Ref<GameObject> PlayerObject;
    EntityStats DefaultStats;
    // Level-up offers are drawn from here; an upgrade may stand in it more than once.
    std::vector<const Upgrade*> obtainableUpgrades;
    // Every upgrade the game knows, to turn saved identifiers back into upgrades.
    std::vector<const Upgrade*> allUpgrades;
    // The permanent upgrades owned, one entry per stack, applied at every reset.
    std::vector<const Upgrade*> skillPointUpgrades;
    // Live objects granted by upgrades (orbitals, sigils).
    std::vector<Ref<GameObject>> UpgradeGrantedObjects;
    Ref<PlayerUpgradeBar> upgradeBar;
    // One template per character, indexed by CurrentCharacter.
    std::vector<const Template*> PlayerTemplates{nullptr};
    int CurrentCharacter = 0;

    PlayerData();

    void Start() override;

    // Returns the player to the start of a run, with the permanent upgrades applied in order.
    void ResetPlayer();
    // Adds experience; reaching the threshold gains one level (any surplus is lost) and offers
    // three upgrades.
    void ApplyEXP(int amount);
    void OfferUpgrades();
    // Adds the skill points earned by the run's total time (loops included) to SkillPoints.
    void AwardSkillPoints();
    // The award for the run's total time, computed without changing anything: the minutes
    // (capped at 25) to the power 2.45 - minutes / 100, times 2.65, rounded, times 3.
    int GetAwardedSkillPointAmount() const;

  private:
    const Upgrade* DrawOffer(std::vector<const Upgrade*>& remaining, bool removeIt);
    std::vector<const Upgrade*> offerScratch_;
};

}  // namespace orvo
