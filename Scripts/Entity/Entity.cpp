/*
 * Resolves combat for one combatant: each frame it regenerates health and runs its timers, and on
 * a hit it rolls damage, critical and dodge, lowers health, shows the result and handles death. A
 * hit enters through TakeDamage on the victim, which reads the attacker's stats and fires the
 * upgrades of both sides through ProcMatching. Sounds, pooled numbers and counters go through
 * singletons that are checked for null, so a missing one costs only its own effect.
 */
#include "Scripts/Entity/Entity.h"

#include <climits>
#include <cmath>

#include "Scripts/Entity/CombatTags.h"
#include "Scripts/Entity/DamageNumber.h"
#include "Scripts/Entity/EntityHitbox.h"
#include "Scripts/Entity/FloatText.h"
#include "Scripts/Misc/PooledEffect.h"
#include "Scripts/Singletons/AudioManager.h"
#include "Scripts/Singletons/GameManager.h"
#include "Scripts/Singletons/ObjectPool.h"
#include "Scripts/Singletons/PlayerData.h"
#include "Scripts/Singletons/PoolKeys.h"
#include "Scripts/Singletons/UIManager.h"
#include "Scripts/Upgrades/Upgrade.h"
#include "platform/core/Debug.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/math/Mathf.h"

namespace orvo {

namespace {

constexpr float kInvulnerabilityUnit = 0.025f;
constexpr float kDodgeCeiling = 0.8f;
constexpr int kSoundEnemyHit = 2;
constexpr int kSoundPlayerHit = 3;
constexpr int kSoundDeath = 6;

// A missing PlayerData or an unlinked player counts as alive, so hits between entities still
// resolve without them.
bool PlayerIsDead() {
    PlayerData* data = PlayerData::instance();
    Entity* player = data ? data->PlayerEntity.get() : nullptr;
    return player && player->Dead;
}

GameObject* PullFromPool(std::string_view key) {
    ObjectPool* pool = ObjectPool::instance();
    return pool ? pool->PullObject(key) : nullptr;
}

void RequestSound(int id) {
    if (AudioManager* audio = AudioManager::instance()) audio->PlaySound(id);
}

// Nearest integer with halves to even. Converting a float outside the 32-bit range is undefined,
// so absurd damage is held at the range's ends and NaN (from NaN stats) shows as 0.
int RoundDamage(float damage) {
    if (std::isnan(damage)) return 0;
    if (damage >= static_cast<float>(INT_MAX)) return INT_MAX;
    if (damage <= static_cast<float>(INT_MIN)) return INT_MIN;
    return Mathf::RoundToInt(damage);
}

void Paint(DamageNumber* label, Color color) {
    if (label && label->Numb) label->Numb->color = color;
}

// A spark where a landed hit meets its victim, in the colour of the side that dealt it. Visual
// only: it draws no random number and an empty pool just skips it.
void Spark(Vector3 at, Color side) {
    if (PooledEffect* spark =
            PooledEffect::Spawn(PoolKeys::HitSpark, at + Vector3(0.0f, 1.0f, 0.0f))) {
        spark->Tint(side);
    }
}

}  // namespace

// Cooldowns are ticked before ProcOnTimer, so an upgrade whose wait runs out this frame can fire
// in the same frame. The clamp also pulls current health down when MaxHP has dropped below it.
void Entity::Update() {
    if (!UIManager::ChoosingUpgrade()) {
        stats.CurrentHP = Mathf::Clamp(stats.CurrentHP + stats.HPRegeneration * Time::deltaTime(),
                                       0.0f, stats.MaxHP);
    }
    IFrames.Tick();
    TickUpgradeCooldowns();
    ProcOnTimer();
}

Vector3 Entity::WorldPosition() const {
    if (GameObject* object = EntityObject.get()) return object->transform().position();
    return transform().position();
}

// An accepted hit uses up the invulnerability window whether or not it is dodged, because the
// window is set before the dodge roll. With BaseDamage 10, a roll of 1.2, DamageIncrease 0.5,
// Armor 0.5 and Modifier 1 the damage goes 12, 18, 12; a critical makes it 24.
void Entity::TakeDamage(Entity& E, float Modifier) {
    if (!IFrames.Up() || UIManager::ChoosingUpgrade() || PlayerIsDead()) return;

    E.LastHit = WorldPosition();
    ProcOnTakeDamage();
    IFrames.Set((1.0f + stats.InvincibleIncrease) * kInvulnerabilityUnit);

    float u = Random::Range(0.7f, 1.3f);
    float damage = u * E.stats.BaseDamage;
    damage = damage * (1.0f + E.stats.DamageIncrease);
    damage = damage / (1.0f + stats.Armor);
    damage = damage * Modifier;

    float c = Random::Range(0.0f, 1.0f);
    bool critical = c < E.stats.CritChance;
    if (critical) {
        Debug::Log("CRIT!");
        damage = damage * 2.0f;
    }

    GameObject* number = PullFromPool(PoolKeys::DamageNumber);
    DamageNumber* label = number ? number->GetComponent<DamageNumber>() : nullptr;

    // The ceiling leaves about one hit in five landing however high DodgeChance grows; with a
    // chance of 0 the test below passes for any roll.
    float dodge = Mathf::Clamp(stats.DodgeChance, 0.0f, kDodgeCeiling);
    float r = Random::Range(0.0f, 1.0f);
    if (r >= dodge) {
        // Runs before health is lowered but after the damage is computed, so a stat change made by
        // these upgrades cannot alter this hit's damage.
        E.ProcOnDealDamage();
        stats.CurrentHP = Mathf::Clamp(stats.CurrentHP - damage, 0.0f, stats.MaxHP);
        ShowLandedNumber(number, label, RoundDamage(damage), critical);
    } else {
        ShowEvadedNumber(number, label);
    }

    // Not guarded by Dead: every accepted hit that finds the victim at 0 runs the death again.
    if (stats.CurrentHP <= 0.0f) Die(E);
    LogDamage(damage);
}

void Entity::ShowEvadedNumber(GameObject* number, DamageNumber* label) {
    // Above this component's own object, which for the player need not be the player's body.
    if (number) number->transform().SetPosition(transform().position() + Vector3(0.0f, 3.0f, 0.0f));
    if (label) label->SetNumber(0);
}

void Entity::ShowLandedNumber(GameObject* number, DamageNumber* label, int shown, bool critical) {
    if (Type == EntityType::Enemy) {
        if (GameManager* game = GameManager::instance()) {
            game->HitsDealt += 1;
            // Counts the full rounded damage, not the health actually lost: a 24 on an enemy with
            // 5 health left adds 24.
            game->DamageDealt += shown;
        }
        RequestSound(kSoundEnemyHit);
        Spark(WorldPosition(), Color::cyan());
        if (!number) return;
        Paint(label, critical ? Color::white() : Color::cyan());
        float jitter = Random::Range(-0.25f, 0.25f);
        number->transform().SetPosition(WorldPosition() + Vector3(jitter, 2.0f, 0.0f));
    } else {
        RequestSound(kSoundPlayerHit);
        PlayerData* data = PlayerData::instance();
        GameObject* body = data ? data->PlayerObject.get() : nullptr;
        Vector3 base = body ? body->transform().position() : WorldPosition();
        Spark(base, Color::red());
        if (!number) return;
        Paint(label, Color::red());
        number->transform().SetPosition(base + Vector3(0.0f, 2.0f, 0.0f));
    }
    if (label) label->SetNumber(shown);
}

// The killer's upgrades fire while this hit has not yet marked the victim dead. Once the player
// registered in PlayerData is marked, PlayerIsDead makes TakeDamage refuse later hits on anyone,
// enemies included. For other victims the flag is the last thing set here.
void Entity::Die(Entity& E) {
    if (AudioManager* audio = AudioManager::instance()) audio->PlayHardcodedDirect(kSoundDeath);
    E.ProcOnKill();
    Dead = true;
    if (Type != EntityType::Player) return;
    // Only the first killer is recorded; a name already present is kept.
    if (GameManager* game = GameManager::instance(); game && game->KilledBy.empty()) {
        game->KilledBy = E.DisplayName();
    }
    if (UIManager* ui = UIManager::instance()) ui->menuState = MenuState::DEAD;
    // The marker is required content; a missing one only loses the effect.
    if (GameObject* marker = PullFromPool(PoolKeys::PlayerDead)) {
        marker->transform().SetPosition(WorldPosition() + Vector3(0.0f, 0.5f, 0.0f));
    }
    if (GameObject* body = EntityObject.get()) body->SetActive(false);
}

std::string Entity::DisplayName() const {
    const GameObject* body = EntityObject.get();
    const std::string& name = body ? body->name : gameObject().name;
    std::string spaced;
    spaced.reserve(name.size() + 4);
    for (size_t i = 0; i < name.size(); ++i) {
        char c = name[i];
        // Only a lowercase letter followed directly by a capital splits, so runs of capitals and
        // digits stay joined: "HPDrone2B" is unchanged.
        bool wordStart = c >= 'A' && c <= 'Z' && i > 0 && name[i - 1] >= 'a' && name[i - 1] <= 'z';
        if (wordStart) spaced.push_back(' ');
        spaced.push_back(c);
    }
    return spaced;
}

void Entity::LogDamage(float damage) {
    FloatText::Log("Damage Taken: ", damage);
}

void Entity::AssignHitboxes(GameObject& root) {
    hitboxScratch_.clear();
    root.GetComponentsInChildren<EntityHitbox>(hitboxScratch_);
    std::string_view tag = CombatTags::HitboxTagOf(Type);
    // The tag must be written before Initalize, which tints the renderers by it, and Type must
    // already be set or the hitbox is tagged as undefined.
    for (EntityHitbox* hitbox : hitboxScratch_) {
        hitbox->entity = Ref<Entity>(this);
        hitbox->gameObject().tag.assign(tag);
        hitbox->Initalize();
    }
    hitboxScratch_.clear();
}

void Entity::ProcMatching(UpgradeContainer::ProcType trigger, bool gatedByCooldown) {
    // By index: a Proc may stamp objects or touch other entities, and must never leave this walk
    // holding a stale iterator.
    for (size_t i = 0; i < Upgrades.size(); ++i) {
        const UpgradeContainer& container = Upgrades[i];
        if (container.ProcCondition != trigger) continue;
        // This walk only reads the cooldown. Since ProcOnTimer runs on each Update, a timed
        // upgrade fires again on the next one unless its cooldown has been restarted by then.
        if (gatedByCooldown && !container.Cooldown.Up()) continue;
        ProcAnUpgrade(container);
    }
}

void Entity::ProcOnAttack() {
    ProcMatching(UpgradeContainer::ProcType::OnAttack, false);
}
void Entity::ProcOnTakeDamage() {
    ProcMatching(UpgradeContainer::ProcType::OnTakeDamage, false);
}
void Entity::ProcOnKill() {
    ProcMatching(UpgradeContainer::ProcType::OnKill, false);
}
void Entity::ProcOnTimer() {
    ProcMatching(UpgradeContainer::ProcType::OnTimer, true);
}
void Entity::ProcOnDealDamage() {
    ProcMatching(UpgradeContainer::ProcType::OnDealDamage, true);
}

void Entity::ProcAnUpgrade(const UpgradeContainer& P) {
    // Both fields are copied out first because P refers into Upgrades, and a Proc that grew the
    // list could leave it dangling.
    const Upgrade* upgrade = P.Upgrade;
    int stack = P.Stack;
    if (upgrade) upgrade->Proc(*this, stack);
}

void Entity::TickUpgradeCooldowns() {
    if (UIManager::ChoosingUpgrade()) return;
    for (UpgradeContainer& container : Upgrades) {
        if (container.HasCooldown) container.Cooldown.Tick();
    }
}

// Matches by address, not by content. The result points into the vector, so it must not be kept
// across a change to Upgrades.
UpgradeContainer* Entity::ContainerWithUpgrade(const Upgrade& Up) {
    for (UpgradeContainer& container : Upgrades) {
        if (container.Upgrade == &Up) return &container;
    }
    return nullptr;
}

}  // namespace orvo
