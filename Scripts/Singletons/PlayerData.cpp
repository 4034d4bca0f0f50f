#include "Scripts/Singletons/PlayerData.h"

#include <algorithm>
#include <limits>

#include "Scripts/Misc/PooledEffect.h"
#include "Scripts/Singletons/AudioManager.h"
#include "Scripts/Singletons/GameManager.h"
#include "Scripts/Singletons/PoolKeys.h"
#include "Scripts/Singletons/UIManager.h"
#include "Scripts/Upgrades/Upgrade.h"
#include "platform/core/Random.h"
#include "platform/math/Mathf.h"

namespace orvo {

namespace {
constexpr int kLevelUpSound = 5;
constexpr int kFirstThreshold = 5;
constexpr int kThresholdStep = 8;
// Every run of this many minutes or more earns the same.
constexpr float kAwardCapMinutes = 25.0f;
}  // namespace

PlayerData::PlayerData() {
    Expose("ResetPlayer", &PlayerData::ResetPlayer);
    Expose("OfferUpgrades", &PlayerData::OfferUpgrades);
}

void PlayerData::Start() {
    PlayerEntity = Ref<Entity>(GetComponent<Entity>());
    ResetPlayer();
}

void PlayerData::ResetPlayer() {
    EXP = 0;
    NextLevelUp = kFirstThreshold;
    Entity* entity = PlayerEntity.get();
    if (!entity) return;
    entity->stats.CopyStats(DefaultStats);
    entity->stats.Level = 1;
    entity->Upgrades.clear();
    for (const Upgrade* upgrade : skillPointUpgrades) {
        if (upgrade) upgrade->Apply(*entity);
    }
    entity->Dead = false;
}

void PlayerData::ApplyEXP(int amount) {
    EXP += amount;
    if (EXP < NextLevelUp) return;
    EXP = 0;
    NextLevelUp += kThresholdStep;
    if (Entity* entity = PlayerEntity.get()) entity->stats.Level += 1;
    // A flare around the player; it draws nothing, so the offers below are drawn as before.
    if (GameObject* body = PlayerObject.get()) {
        PooledEffect::Spawn(PoolKeys::LevelUpFlare, body->transform().position());
    }
    OfferUpgrades();
    if (AudioManager* audio = AudioManager::instance()) audio->PlaySound(kLevelUpSound);
}

// One draw over the remaining entries. When they have run out (an offer pool of fewer than three
// entries) the draw goes over the whole pool again, so every button still carries an upgrade.
const Upgrade* PlayerData::DrawOffer(std::vector<const Upgrade*>& remaining, bool removeIt) {
    const std::vector<const Upgrade*>& from = remaining.empty() ? obtainableUpgrades : remaining;
    const Upgrade* offer =
        from[static_cast<size_t>(Random::Range(0, static_cast<int>(from.size())))];
    if (removeIt && !remaining.empty()) {
        remaining.erase(std::find(remaining.begin(), remaining.end(), offer));
    }
    return offer;
}

void PlayerData::OfferUpgrades() {
    // With nothing to offer there is no choice to make: play goes on.
    if (obtainableUpgrades.empty()) return;
    offerScratch_.assign(obtainableUpgrades.begin(), obtainableUpgrades.end());
    const Upgrade* first = DrawOffer(offerScratch_, true);
    const Upgrade* second = DrawOffer(offerScratch_, true);
    const Upgrade* third = DrawOffer(offerScratch_, false);
    if (UIManager* ui = UIManager::instance()) ui->QueueUpgrades(first, second, third);
}

void PlayerData::AwardSkillPoints() {
    long long total = static_cast<long long>(SkillPoints) + GetAwardedSkillPointAmount();
    // A hand-edited save may already hold nearly every point a 32-bit count can.
    SkillPoints = static_cast<int>(std::min<long long>(total, std::numeric_limits<int>::max()));
}

int PlayerData::GetAwardedSkillPointAmount() const {
    GameManager* game = GameManager::instance();
    if (!game) return 0;
    // Every step in 32-bit float, each rounded before the next (no contraction in this build).
    float total = game->currentTime + game->previousTime;
    float minutes = total / 60.0f;
    if (!(minutes > 0.0f)) minutes = 0.0f;  // also a NaN clock
    if (minutes > kAwardCapMinutes) minutes = kAwardCapMinutes;
    float scaled = minutes * -0.01f;
    float exponent = scaled + 2.45f;
    float power = Mathf::Pow(minutes, exponent);
    float value = 2.65f * power;
    return Mathf::RoundToInt(value) * 3;
}

}  // namespace orvo
