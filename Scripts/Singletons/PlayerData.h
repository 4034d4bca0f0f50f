#pragma once

#include <vector>

#include "Scripts/Entity/Entity.h"
#include "Scripts/Singletons/Singleton.h"
#include "platform/core/Ref.h"
#include "platform/core/Template.h"

namespace orvo {

class Upgrade;
class PlayerUpgradeBar;

// The progression service: everything about the player that outlives a gameplay screen.
class PlayerData : public Singleton<PlayerData> {
public:
    int EXP = 0;
    int NextLevelUp = 5;
    int SkillPoints = 2000;
    Ref<Entity> PlayerEntity;
    Ref<GameObject> PlayerObject;
    EntityStats DefaultStats;
    std::vector<const Upgrade*> obtainableUpgrades;
    std::vector<const Upgrade*> allUpgrades;
    std::vector<const Upgrade*> skillPointUpgrades;
    std::vector<Ref<GameObject>> UpgradeGrantedObjects;
    Ref<PlayerUpgradeBar> upgradeBar;
    std::vector<const Template*> PlayerTemplates{nullptr};
    int CurrentCharacter = 0;

    // Returns the player to the start of a run.
    void ResetPlayer();
};

}  // namespace orvo
