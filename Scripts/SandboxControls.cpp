/*
 * Update polls the tool keys each frame and calls one helper per key; the helpers are public, so
 * other code can trigger the same actions. Both experience grants go through GrantExperience and
 * are held back while an upgrade choice is open, whereas a granted upgrade is applied at once.
 * Without a player entity no upgrade is applied, though the turn among the upgrades still
 * advances.
 */
#include "Scripts/SandboxControls.h"

#include "Scripts/Misc/EnemySpawner.h"
#include "Scripts/Singletons/PlayerData.h"
#include "Scripts/Singletons/UIManager.h"
#include "Scripts/Upgrades/Upgrade.h"
#include "platform/core/Engine.h"
#include "platform/input/InputSystem.h"
#include "platform/navigation/NavMesh.h"

namespace orvo {

void SandboxControls::Update() {
    InputSystem& input = InputSystem::Get();
    if (input.WasToolKeyPressed(0)) GrantExperience(kSmallGrant);
    if (input.WasToolKeyPressed(1)) GrantNextLevel();
    if (input.WasToolKeyPressed(2)) HealPlayer();
    if (input.WasToolKeyPressed(3)) GrantNextUpgrade();
    if (input.WasToolKeyPressed(5)) ToggleSpawner();
}

void SandboxControls::ToggleSpawner() {
    if (GameObject* running = spawner_.get()) {
        Destroy(*running);
        spawner_.reset();
        return;
    }
    if (!NavMesh::isBuilt()) NavMesh::BuildFromScene();
    GameObject& o = CreateGameObject("EnemySpawner");
    EnemySpawner& spawner = o.AddComponent<EnemySpawner>();
    spawner.EnemyTypes = spawnTable;
    spawner.BossEnemy = spawnBoss;
    spawner.StartRate = spawnRate;
    spawner_ = Ref<GameObject>(o);
}

void SandboxControls::GrantExperience(int amount) {
    // Like a pickup: no experience while a choice is open.
    if (UIManager::ChoosingUpgrade()) return;
    if (PlayerData* data = PlayerData::instance()) data->ApplyEXP(amount);
}

void SandboxControls::GrantNextLevel() {
    PlayerData* data = PlayerData::instance();
    // Asks for exactly the shortfall: with NextLevelUp 13 and EXP 4 it grants 9.
    if (data) GrantExperience(data->NextLevelUp - data->EXP);
}

void SandboxControls::HealPlayer() {
    PlayerData* data = PlayerData::instance();
    Entity* player = data ? data->PlayerEntity.get() : nullptr;
    if (!player) return;
    player->stats.CurrentHP = player->stats.MaxHP;
    // A living player only gets the health; the steps below undo a death, bringing back the body
    // and the gameplay menu state.
    if (!player->Dead) return;
    player->Dead = false;
    if (GameObject* body = data->PlayerObject.get()) body->SetActive(true);
    if (UIManager* ui = UIManager::instance()) ui->menuState = MenuState::GAMEPLAY;
}

void SandboxControls::GrantNextUpgrade() {
    if (grantable.empty()) return;
    // The modulo wraps the turn: three entries give 0, 1, 2, 0. A null entry still uses up its
    // turn.
    const Upgrade* upgrade = grantable[nextUpgrade_ % grantable.size()];
    ++nextUpgrade_;
    if (upgrade) Grant(*upgrade);
}

void SandboxControls::Grant(const Upgrade& upgrade) {
    PlayerData* data = PlayerData::instance();
    if (Entity* player = data ? data->PlayerEntity.get() : nullptr) upgrade.Apply(*player);
}

}  // namespace orvo
