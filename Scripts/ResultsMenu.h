#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

namespace orvo {

// The end-of-run bookkeeping of the results screen, done once on its first frame: shows the run,
// awards skill points for its length, folds it into the lifetime records and writes the save.
class ResultsMenu : public Component {
  public:
    Ref<Text> ResultsHeader;
    Ref<Text> RunDuration;
    Ref<Text> SkillPoints;
    Ref<Text> EnemiesSlain;
    Ref<Text> HighestDamage;
    Ref<Text> Level;
    Ref<Text> EXP;
    // Beside the award: the skill points picked up during the run, and what killed the player
    // (`SurvivedText` when the run was left alive, after a victory).
    Ref<Text> PickedUp;
    Ref<Text> KilledBy;
    std::string SurvivedText = "Nothing: left alive";

    void Start() override;

    // Experience that filled every level up to `level` plus `exp` towards the next one: the
    // thresholds start at 5 and grow by 8 per level.
    static long long ExperienceCollected(int level, int exp);

  private:
    static void Show(Text* label, const std::string& text);
};

}  // namespace orvo
