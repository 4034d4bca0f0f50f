/*
 * Runs the life of a pooled enemy, from activation through warm-up and chase to its return to the
 * pool. Awake stores the base health that OnEnable scales at each activation, so it has to run
 * first. Update settles death, falling and despawning before it calls onUpdate, which therefore
 * runs only for an enemy that stays in play and has a target. OnEnable and OnDisable keep the run
 * manager's count of live enemies in balance.
 */
#include "Scripts/Enemies/Enemy.h"

#include <algorithm>
#include <cmath>

#include "Scripts/Entity/CombatTags.h"
#include "Scripts/Entity/Entity.h"
#include "Scripts/Entity/EntityHitbox.h"
#include "Scripts/Singletons/GameManager.h"
#include "Scripts/Singletons/ObjectPool.h"
#include "Scripts/Singletons/PlayerData.h"
#include "platform/core/Time.h"
#include "platform/math/Mathf.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/physics/Collider.h"

namespace orvo {

namespace {

int CurrentLoops() {
    GameManager* gm = GameManager::instance();
    return gm ? gm->Loops : 0;
}

}  // namespace

Enemy::Enemy() {
    Expose("HitmarkEnd", &Enemy::HitmarkEnd);
}

void Enemy::Awake() {
    entity = Ref<Entity>(GetComponent<Entity>());
    if (Entity* e = entity.get()) {
        e->EntityObject = Ref<GameObject>(gameObject());
        // Kept unscaled, so that each reuse from the pool scales from the same base instead of
        // compounding the last result.
        StartingHP = e->stats.MaxHP;
        // The pool rebuilds its copies at every load of the screen, so this runs once per loop.
        e->stats.BaseDamage = e->stats.BaseDamage * (static_cast<float>(CurrentLoops()) + 1.0f);
    }
    onStart();
}

void Enemy::OnEnable() {
    // Switched back on by the kind's first tick, once the spawner has placed the enemy.
    if (NavMeshAgent* agent = GetComponent<NavMeshAgent>()) agent->SetEnabled(false);
    WarmupTime = kWarmupSeconds;
    if (GameManager* gm = GameManager::instance()) gm->EnemiesOnScreen += 1;
    PlayerData* data = PlayerData::instance();
    if (Entity* player = data ? data->PlayerEntity.get() : nullptr) target = player->EntityObject;
    ScaleHealthToClock();
}

void Enemy::ScaleHealthToClock() {
    Entity* e = entity.get();
    if (!e) return;
    GameManager* gm = GameManager::instance();
    float clock = gm ? gm->currentTime : 0.0f;
    int loops = gm ? gm->Loops : 0;
    int minutes = static_cast<int>(std::floor(clock / 60.0f));
    EntityStats& s = e->stats;
    s.MaxHP = StartingHP + HPOverTime * static_cast<float>(minutes);
    // With a StartingHP of 100, an HPOverTime of 10 and the clock at 150 seconds, two full minutes
    // give 120; loop 0 leaves that at 120, loop 1 makes it 480 and loop 2 makes it 960.
    s.MaxHP = s.MaxHP * static_cast<float>(std::max(1, 4 * loops));
    s.CurrentHP = s.MaxHP;
}

void Enemy::OnDisable() {
    if (GameManager* gm = GameManager::instance()) gm->EnemiesOnScreen -= 1;
}

void Enemy::Update() {
    // The warm-up value from before this tick's countdown decides.
    if (GameObject* contact = hitbox.get()) contact->SetActive(WarmupTime <= 0.0f);
    WarmupTime = Mathf::Clamp(WarmupTime - Time::deltaTime(), 0.0f, 2.0f);

    Entity* e = entity.get();
    bool dead = e && e->Dead;
    // An enemy that falls below kFallHeight while alive skips this: it goes back without a pickup
    // and without counting as slain.
    if (dead && EXPDrop) DropExperience();
    GameManager* gm = GameManager::instance();
    if (dead || transform().position().y < kFallHeight) {
        ReturnToPool();
        // Cleared for the next use; left set, the enemy would count as dead again at its first
        // Update.
        if (e) e->Dead = false;
        if (isBoss && gm) gm->BossKilled = true;
        return;
    }

    if (!target) return;
    bool bossKilled = gm && gm->BossKilled;
    if (!bossKilled && DistanceToTarget() <= CullRange) {
        DespawnTime = 0.0f;
    } else {
        DespawnTime += Time::deltaTime();
        // A boss is not despawned for distance, however long it stays out of range. Once
        // BossKilled is set, other enemies with a target go back at their next Update, near or
        // far, with no drop.
        if (bossKilled || (!isBoss && DespawnTime >= kDespawnSeconds)) {
            ReturnToPool();
            if (e) e->Dead = false;
            return;
        }
    }
    onUpdate();
}

void Enemy::DropExperience() {
    ObjectPool* pool = ObjectPool::instance();
    GameObject* drop = pool ? pool->PullObject(EXPDrop->name) : nullptr;
    // Counted also when the pool had no free pickup.
    if (GameManager* gm = GameManager::instance()) gm->EnemiesSlain += 1;
    if (drop) drop->transform().SetPosition(transform().position());
}

void Enemy::OnTriggerEnter(Collider& other) {
    GameObject& o = other.gameObject();
    if (!o.CompareTag(CombatTags::HitboxPlayer)) return;
    EntityHitbox* playerHitbox = o.GetComponent<EntityHitbox>();
    Entity* e = entity.get();
    if (!playerHitbox || !e) return;
    playerHitbox->ApplyDamage(*e);
    HitmarkStart();
}

void Enemy::HitmarkStart() {
    MeshRenderer* r = rend.get();
    if (!r) return;
    r->material().color = Color::red();
    // Earlier flashes are not cancelled: the first of a series of hits ends the red.
    Invoke(&Enemy::HitmarkEnd, kFlashSeconds);
}

void Enemy::HitmarkEnd() {
    if (MeshRenderer* r = rend.get()) r->material().color = Color::white();
}

void Enemy::ReturnToPool() {
    if (ObjectPool* pool = ObjectPool::instance()) {
        pool->PoolObject(gameObject());
    } else {
        gameObject().SetActive(false);
    }
}

float Enemy::DistanceToTarget() const {
    // Needs a target: Update returns before this call when there is none.
    return Vector3::Distance(target->transform().position(), transform().position());
}

}  // namespace orvo
