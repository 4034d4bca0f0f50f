#include "Scripts/Singletons/GameManager.h"

#include "Scripts/Singletons/AudioManager.h"
#include "Scripts/Singletons/FileManager.h"
#include "Scripts/Singletons/ObjectPool.h"
#include "Scripts/Singletons/PlayerData.h"
#include "Scripts/Singletons/PoolKeys.h"
#include "Scripts/Singletons/UIManager.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/input/InputSystem.h"

namespace orvo {

GameManager::GameManager() {
    Expose("StartGame", &GameManager::StartGame);
    Expose("Loop", &GameManager::Loop);
    Expose("VictoryPrompt", &GameManager::VictoryPrompt);
}

// The subscription ends with the service's object.
void GameManager::OnEnable() {
    if (subscription_ != 0) return;
    subscription_ = SceneManager::SubscribeSceneLoaded(
        *this, [this](const Scene& scene, LoadSceneMode) { OnSceneLoaded(scene); });
}

// The prompt belongs to the loop whose boss died: a player who died meanwhile and left for the
// results or the title must not find that screen switched to VICTORY, so leaving the run's
// screen drops a prompt still waiting.
void GameManager::OnSceneLoaded(const Scene& scene) {
    if (scene.name != kRunScreen) CancelInvoke(&GameManager::VictoryPrompt);
}

void GameManager::Update() {
    CloseDamageWindowIfDue();
    if (isTimerRunning) currentTime = currentTime + Time::deltaTime();
    if (BossKilled && !VictoryPrompted) BeginVictorySequence();
}

void GameManager::CloseDamageWindowIfDue() {
    DPSCalculateTime = DPSCalculateTime + Time::deltaTime();
    if (DPSCalculateTime < 1.0f) return;
    DPS = DamageDealt;
    if (DamageDealt >= HighestDamage) HighestDamage = DamageDealt;
    DamageDealt = 0;
    HitsDealt = 0;
    // The overshoot beyond one second is dropped, not carried into the next window.
    DPSCalculateTime = 0.0f;
}

void GameManager::BeginVictorySequence() {
    ObjectPool* pool = ObjectPool::instance();
    GameObject* effect = pool ? pool->PullObject(PoolKeys::BossKilledEffect) : nullptr;
    PlayerData* data = PlayerData::instance();
    GameObject* player = data ? data->PlayerObject.get() : nullptr;
    if (effect && player) effect->transform().SetPosition(player->transform().position());
    VictoryPrompted = true;
    Invoke(&GameManager::VictoryPrompt, 2.5f);
}

void GameManager::VictoryPrompt() {
    // A player leaving the run in this very frame (the load is still to come) is not switched
    // either; otherwise the prompt acts in any state, dead or alive.
    if (SceneManager::hasPendingLoad()) return;
    if (UIManager* ui = UIManager::instance()) ui->menuState = MenuState::VICTORY;
}

void GameManager::ResetTimer() {
    currentTime = 0.0f;
    isTimerRunning = false;
}

void GameManager::StartGame() {
    if (FileManager* files = FileManager::instance(); files && files->CurrentFile) {
        files->CurrentFile->NumberOfRuns += 1;
    }
    HighestDamage = 0;
    EnemiesSlain = 0;
    SkillPointsPickedUp = 0;
    KilledBy.clear();
    previousTime = 0.0f;
    Loops = 0;
    BossKilled = false;
    if (PlayerData* data = PlayerData::instance()) data->ResetPlayer();
    EnterRunScreen();
}

void GameManager::Loop() {
    BossKilled = false;
    Loops += 1;
    previousTime = previousTime + currentTime;
    EnterRunScreen();
}

void GameManager::EnterRunScreen() {
    // A prompt still pending from the last boss must not fire into the new screen.
    CancelInvoke(&GameManager::VictoryPrompt);
    SceneManager::LoadScene(kRunScreen);
    ResetTimer();
    if (UIManager* ui = UIManager::instance()) ui->menuState = MenuState::GAMEPLAY;
    if (AudioManager* audio = AudioManager::instance()) audio->PlayGameplayMusic();
    VictoryPrompted = false;
}

InputAction* GameManager::Action(std::string_view name) {
    GameManager* gm = instance();
    PlayerInput* input = gm ? gm->input.get() : nullptr;
    return input ? input->FindAction(name) : InputSystem::Get().FindAction(name);
}

bool GameManager::UsingGamepad() {
    GameManager* gm = instance();
    PlayerInput* input = gm ? gm->input.get() : nullptr;
    const std::string& scheme =
        input ? input->currentControlScheme() : InputSystem::Get().currentControlScheme();
    return scheme == InputSystem::kGamepadScheme;
}

}  // namespace orvo
