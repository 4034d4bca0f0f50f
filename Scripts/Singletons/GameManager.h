#pragma once

#include <string>

#include "Scripts/Entity/Entity.h"
#include "Scripts/Singletons/Singleton.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneManager.h"
#include "platform/input/PlayerInput.h"

namespace orvo {

// The run manager: starts runs and loops, keeps the run clock and the one-second
// damage-per-second window, holds the run counters and the live boss, and turns the boss's death
// into the victory prompt.
class GameManager : public Singleton<GameManager> {
  public:
    // The screen every run and loop plays in.
    static constexpr const char* kRunScreen = "Gameplay";

    float currentTime = 0.0f;
    float previousTime = 0.0f;
    int Loops = 0;
    bool isTimerRunning = false;
    int EnemiesOnScreen = 0;
    int MaxEnemiesOnScreen = 500;
    int DamageDealt = 0;
    int HitsDealt = 0;
    int DPS = 0;
    int HighestDamage = 0;
    int EnemiesSlain = 0;
    // Skill points picked up from pickups in this run (the results show them beside the award).
    int SkillPointsPickedUp = 0;
    // What dealt the player's killing blow in this run, as the player reads it; empty while the
    // player lives.
    std::string KilledBy;
    Ref<Entity> BossEntity;
    bool BossKilled = false;
    Ref<PlayerInput> input;

    GameManager();

    void OnEnable() override;
    void Update() override;

    void StartGame();
    void Loop();
    void ResetTimer();
    float TotalTime() const { return currentTime + previousTime; }
    // True while at most MaxEnemiesOnScreen enemies are live (a spawn at exactly the budget is
    // still admitted).
    bool CanAffordEnemies() const { return MaxEnemiesOnScreen >= EnemiesOnScreen; }
    void VictoryPrompt();

    // Input as the rest of the game reads it: through the run manager's player input, or the
    // input system itself while there is none.
    static InputAction* Action(std::string_view name);
    static bool UsingGamepad();

  private:
    // What a new run and a loop share: the run screen loads afresh, the clock restarts, the
    // state is GAMEPLAY and the gameplay music plays.
    void EnterRunScreen();
    void CloseDamageWindowIfDue();
    void BeginVictorySequence();
    void OnSceneLoaded(const Scene& scene);

    float DPSCalculateTime = 0.0f;
    bool VictoryPrompted = false;
    int subscription_ = 0;
};

}  // namespace orvo
