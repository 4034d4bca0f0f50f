#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

namespace orvo {

// The records screen: shows the lifetime records of the save record once, on its first frame.
class RecordsScreen : public Component {
  public:
    Ref<Text> Playtime;
    Ref<Text> NumberOfRuns;
    Ref<Text> LongestRun;
    Ref<Text> HighestLevel;
    Ref<Text> EXPCollected;
    Ref<Text> EnemiesSlain;
    Ref<GameObject> BossDefeated;

    void Start() override;
};

}  // namespace orvo
