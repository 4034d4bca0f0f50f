#pragma once

#include <vector>

#include "Scripts/Misc/EnemySpawnData.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Template.h"

namespace orvo {

class Upgrade;

// The sandbox screen's helpers on the tool keys: F1 grants 5 experience, F2 enough for the next
// level, F3 heals (and revives) the player, F4 grants the next upgrade of `grantable` in turn,
// F6 starts the spawn director around the player with the authored table, or stops it.
class SandboxControls : public Component {
  public:
    static constexpr int kSmallGrant = 5;
    std::vector<const Upgrade*> grantable;
    // What F6's spawn director is given.
    std::vector<EnemySpawnData> spawnTable;
    const Template* spawnBoss = nullptr;
    float spawnRate = 1.25f;

    void Update() override;

    void GrantExperience(int amount);
    void GrantNextLevel();
    void HealPlayer();
    void GrantNextUpgrade();
    void Grant(const Upgrade& upgrade);
    // Builds the navigation surface when there is none yet, then adds a spawn director; a
    // second call removes it (the enemies already out stay).
    void ToggleSpawner();
    bool spawnerRunning() const { return static_cast<bool>(spawner_); }

  private:
    size_t nextUpgrade_ = 0;
    Ref<GameObject> spawner_;
};

}  // namespace orvo
