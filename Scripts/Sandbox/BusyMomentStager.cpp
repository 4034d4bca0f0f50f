/*
 * Sets up a crowded fight on request, for runs started with an environment variable.
 * InstallIfAsked creates a holder object that survives scene changes; its Update waits for the
 * gameplay scene and a player, then calls Stage once. Stage raises the player's health, turns on
 * autofire, grants upgrades, moves the run clock and places enemies around the player. From then
 * on Update does nothing but click through upgrade offers.
 */
#include "Scripts/Sandbox/BusyMomentStager.h"

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "Scripts/Misc/EnemySpawner.h"
#include "Scripts/Singletons/GameManager.h"
#include "Scripts/Singletons/ObjectPool.h"
#include "Scripts/Singletons/PlayerData.h"
#include "Scripts/Singletons/SettingsManager.h"
#include "Scripts/Singletons/UIManager.h"
#include "Scripts/UI/UpgradeButton.h"
#include "Scripts/Upgrades/AOE.h"
#include "Scripts/Upgrades/BackShield.h"
#include "Scripts/Upgrades/OrbitalUpgrade.h"
#include "Scripts/Upgrades/SigilUpgrade.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/math/Mathf.h"
#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavMeshHit.h"
#include "platform/ui/Button.h"

namespace orvo {

namespace {

// The dungeon moves the player onto its start room and builds the walkable surface in the
// screen's first frames; the crowd is placed after that.
constexpr int kSettleFrames = 10;
constexpr float kBossClock = 1196.0f;

}  // namespace

// An unset or empty variable installs nothing. A value of 40 asks for 40 enemies; 1, or text that
// atoi reads as 0, still installs the stager but keeps its default Crowd.
void BusyMomentStager::InstallIfAsked() {
    const char* asked = std::getenv(kVariable);
    if (!asked || !*asked) return;
    GameObject& holder = CreateGameObject("BusyMomentStager");
    DontDestroyOnLoad(holder);
    BusyMomentStager& stager = holder.AddComponent<BusyMomentStager>();
    int crowd = std::atoi(asked);
    if (crowd > 1) stager.Crowd = crowd;
}

void BusyMomentStager::Update() {
    if (staged_) {
        TakeFirstOffer();
        return;
    }
    if (SceneManager::GetActiveScene().name != "Gameplay") return;
    PlayerData* data = PlayerData::instance();
    if (!data || !data->PlayerObject) return;
    if (++framesOnScreen_ < kSettleFrames) return;
    // Set before the call, so staging is tried once even if no enemy can be placed.
    staged_ = true;
    Stage();
}

void BusyMomentStager::Stage() {
    PlayerData& data = *PlayerData::instance();
    if (Entity* player = data.PlayerEntity.get()) {
        // Maximum and current health go up together, which keeps the health fraction at 1.
        player->stats.MaxHP = 1.0e7f;
        player->stats.CurrentHP = 1.0e7f;
    }
    if (SettingsManager* settings = SettingsManager::instance()) settings->Autofire = true;
    GrantSummons();
    if (GameManager* game = GameManager::instance()) {
        game->currentTime = kBossClock;
        game->isTimerRunning = true;
    }
    PlaceCrowd();
    Debug::Log("Busy moment staged");
}

// An open offer makes Player::Update return early and holds the body still, so the first choice is
// clicked to let the fight go on.
void BusyMomentStager::TakeFirstOffer() {
    UIManager* ui = UIManager::instance();
    if (!ui || ui->menuState != MenuState::UPGRADESELECT) return;
    if (UpgradeButton* first = ui->UpgradeButtons[0].get()) {
        if (Button* b = first->thisButton.get()) b->Click();
    }
}

void BusyMomentStager::GrantSummons() {
    PlayerData& data = *PlayerData::instance();
    Entity* player = data.PlayerEntity.get();
    if (!player) return;
    for (const Upgrade* u : data.allUpgrades) {
        // The casts also match classes derived from these four. Each match is applied twice in a
        // row.
        bool summons = dynamic_cast<const OrbitalUpgrade*>(u) ||
                       dynamic_cast<const SigilUpgrade*>(u) || dynamic_cast<const BackShield*>(u) ||
                       dynamic_cast<const AOE*>(u);
        if (!summons) continue;
        u->Apply(*player);
        u->Apply(*player);
    }
}

void BusyMomentStager::PlaceCrowd() {
    PlayerData& data = *PlayerData::instance();
    ObjectPool* pool = ObjectPool::instance();
    if (!pool || !data.PlayerObject) return;
    std::vector<std::string> kinds;
    if (const EnemySpawner* spawner = FindObjectOfType<EnemySpawner>()) {
        for (const EnemySpawnData& entry : spawner->EnemyTypes) {
            // The template's name doubles as the key that PullObject is called with below.
            if (entry.EnemyObject) kinds.push_back(entry.EnemyObject->name);
        }
    }
    if (kinds.empty()) return;
    Vector3 centre = data.PlayerObject->transform().position();
    // A sunflower spiral: even cover of the ring between 4 and 24 units, with no random draw.
    const float golden = Mathf::PI * (3.0f - std::sqrt(5.0f));
    int placed = 0;
    size_t kind = 0;
    // Eight candidate points per enemy leave room for those that miss the walkable surface.
    const int tries = Crowd * 8;
    for (int i = 0; i < tries && placed < Crowd; ++i) {
        float spread = std::sqrt((static_cast<float>(i) + 0.5f) / static_cast<float>(tries));
        // For a Crowd of 40 there are 320 points, from a radius of about 4.8 at the first to
        // almost 24 at the last. The loop ends once 40 are placed, so if every point is walkable
        // the crowd stays within about 11 units.
        float radius = 4.0f + 20.0f * spread;
        float angle = golden * static_cast<float>(i);
        Vector3 at = centre + Vector3(Mathf::Cos(angle) * radius, 0.0f, Mathf::Sin(angle) * radius);
        NavMeshHit hit;
        // Accepts a point with walkable surface within 2 units; the enemy is then put on the
        // surface position found, not on the raw point.
        if (!NavMesh::SamplePosition(at, hit, 2.0f, NavMesh::AllAreas)) continue;
        // Round the kinds; a kind whose copies are all out is passed over.
        GameObject* enemy = nullptr;
        for (size_t k = 0; k < kinds.size() && !enemy; ++k) {
            // The counter carries on between enemies, so with three kinds the picks run 0, 1, 2, 0
            // while copies last.
            enemy = pool->PullObject(kinds[kind++ % kinds.size()]);
        }
        // A whole round without a copy means every kind is out, so the loop stops and fewer than
        // Crowd may be placed.
        if (!enemy) break;
        enemy->transform().SetPosition(hit.position);
        ++placed;
    }
    Debug::Log("Busy moment: " + std::to_string(placed) + " enemies placed");
}

}  // namespace orvo
