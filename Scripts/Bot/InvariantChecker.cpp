/*
 * Checks the running game against a set of rules and records the first one found broken. Check
 * tests all objects and the player's health on every screen, and on the run screen also the enemy
 * count, the pools, the entity stats and the heap. BeginScreen takes a census whenever the player
 * object changes, and the pool checks compare later frames with it. Each check returns false after
 * handing its finding to Fail.
 */
#include "Scripts/Bot/InvariantChecker.h"

#include <cmath>

#include "Scripts/Enemies/Enemy.h"
#include "Scripts/Entity/Entity.h"
#include "Scripts/Singletons/GameManager.h"
#include "Scripts/Singletons/ObjectPool.h"
#include "Scripts/Singletons/PlayerData.h"
#include "platform/core/Engine.h"
#include "platform/core/HeapUsage.h"
#include "platform/core/SceneManager.h"

namespace orvo {

namespace {

bool Finite(Vector3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

bool Finite(const Quaternion& q) {
    return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w);
}

// The first stat of the block that is not a finite number, or nullptr.
const char* NonFiniteStat(const EntityStats& s) {
    // The table is written by hand: a stat that has no row here is not checked. The name goes into
    // the breach text.
    struct Field {
        const char* name;
        float value;
    };
    const Field fields[] = {{"MaxHP", s.MaxHP},
                            {"CurrentHP", s.CurrentHP},
                            {"BaseDamage", s.BaseDamage},
                            {"HPRegeneration", s.HPRegeneration},
                            {"LifeSteal", s.LifeSteal},
                            {"Armor", s.Armor},
                            {"DamageIncrease", s.DamageIncrease},
                            {"CritChance", s.CritChance},
                            {"AttackRate", s.AttackRate},
                            {"AttackSpeed", s.AttackSpeed},
                            {"AttackSize", s.AttackSize},
                            {"MoveIncrease", s.MoveIncrease},
                            {"Luck", s.Luck},
                            {"InvincibleIncrease", s.InvincibleIncrease},
                            {"DodgeChance", s.DodgeChance},
                            {"EXPRangeIncrease", s.EXPRangeIncrease}};
    for (const Field& f : fields) {
        if (!std::isfinite(f.value)) return f.name;
    }
    return nullptr;
}

// The shift drops the fraction, so 1572864 bytes read as "1 MB".
std::string Megabytes(size_t bytes) {
    return std::to_string(bytes >> 20) + " MB";
}

}  // namespace

InvariantChecker::InvariantChecker() {
    enemies_.reserve(1024);
    entities_.reserve(1024);
}

// Only the first breach is kept, since later ones may just follow from it.
void InvariantChecker::Fail(int64_t frame, const char* invariant, std::string detail) {
    if (!breach_) breach_ = Breach{frame, invariant, std::move(detail)};
}

// The two tests are independent, so an object with both components lands in both lists. Both hold
// references, and their users must expect null once an object is gone.
void InvariantChecker::FindEnemies() {
    enemies_.clear();
    entities_.clear();
    for (const auto& o : Engine::Get().objects()) {
        if (o->isPendingDestroy()) continue;
        if (Enemy* e = o->GetComponent<Enemy>()) enemies_.emplace_back(e);
        if (Entity* e = o->GetComponent<Entity>()) entities_.emplace_back(e);
    }
    objectCount_ = Engine::Get().objectCount();
}

// Must run before the per-screen checks of the same frame, which read the lists and counts set
// here.
void InvariantChecker::BeginScreen(GameObject& player) {
    screenPlayer_ = Ref<GameObject>(player);
    screenFrames_ = 0;
    ++screens_;
    // Without an ObjectPool the list stays empty, and the pool checks then have nothing to
    // compare.
    pools_.clear();
    if (ObjectPool* pool = ObjectPool::instance()) {
        for (const Template* t : pool->objects) {
            if (t) pools_.push_back({t->name, 0, 0, {}});
        }
        for (const auto& o : Engine::Get().objects()) {
            if (o->isPendingDestroy()) continue;
            for (PoolEntry& p : pools_) {
                // Instances are matched to their template by name, so every object with that name
                // at this moment counts as built by the pool.
                if (o->name == p.name) p.members.emplace_back(o.get());
            }
        }
        for (PoolEntry& p : pools_) p.built = p.named = static_cast<int>(p.members.size());
    }
    // Lets CheckPoolNames skip its full count until the number of objects changes.
    namesCountedAt_ = Engine::Get().objectCount();
    FindEnemies();
}

// Passes when there is no GameManager to compare with. The refresh through FindEnemies also renews
// entities_, which CheckEntities reads later in the same frame.
bool InvariantChecker::CheckEnemyCount(int64_t frame) {
    GameManager* game = GameManager::instance();
    if (!game) return true;
    // Objects made during the screen may be enemies too.
    if (Engine::Get().objectCount() != objectCount_) FindEnemies();
    int active = 0;
    for (const Ref<Enemy>& ref : enemies_) {
        const Enemy* e = ref.get();
        // The reference may be null if the enemy was destroyed, so it is tested before use.
        if (e && e->gameObject().activeInHierarchy()) ++active;
    }
    if (game->EnemiesOnScreen == active) return true;
    Fail(frame, "EnemiesOnScreen equals the active enemies",
         "EnemiesOnScreen is " + std::to_string(game->EnemiesOnScreen) + " but " +
             std::to_string(active) + " enemies are active");
    return false;
}

// Objects under a pooled name that the pool did not build: counted whenever the number of
// objects changed, which is seldom during a screen.
bool InvariantChecker::CheckPoolNames(int64_t frame) {
    if (Engine::Get().objectCount() == namesCountedAt_) return true;
    namesCountedAt_ = Engine::Get().objectCount();
    for (PoolEntry& p : pools_) p.named = 0;
    for (const auto& o : Engine::Get().objects()) {
        for (PoolEntry& p : pools_) {
            // Objects pending destruction need no filter here, because CheckObjects has already
            // failed the frame if there are any.
            if (o->name == p.name) ++p.named;
        }
    }
    for (const PoolEntry& p : pools_) {
        // With 50 built, both a 51st object of that name and a drop to 49 are breaches.
        if (p.named == p.built) continue;
        Fail(frame, "pools keep their size during a screen",
             std::to_string(p.named) + " objects are named '" + p.name + "' but the pool built " +
                 std::to_string(p.built));
        return false;
    }
    return true;
}

// Looks for surplus or missing names first, then for destroyed members, then at the waiting
// counts. A lost member is found here even if another object has taken its name and kept the total
// equal.
bool InvariantChecker::CheckPools(int64_t frame) {
    if (!CheckPoolNames(frame)) return false;
    ObjectPool* pool = ObjectPool::instance();
    for (PoolEntry& p : pools_) {
        for (const Ref<GameObject>& member : p.members) {
            if (member.get() && !member->isPendingDestroy()) continue;
            Fail(frame, "pools keep their size during a screen",
                 "an instance of '" + p.name + "' was destroyed");
            return false;
        }
        int waiting = pool ? pool->WaitingCount(p.name) : 0;
        // The built instances, each waiting once, can never exceed this number. All of them
        // waiting is fine, so only a higher count fails.
        if (waiting > p.built) {
            Fail(frame, "pools keep their size during a screen",
                 "'" + p.name + "' has " + std::to_string(waiting) + " waiting of " +
                     std::to_string(p.built) + " built");
            return false;
        }
    }
    return true;
}

bool InvariantChecker::CheckObjects(int64_t frame) {
    for (const auto& o : Engine::Get().objects()) {
        // Any object still marked counts as a breach, so Check has to be called after the frame's
        // destructions have been carried out.
        if (o->isPendingDestroy()) {
            Fail(frame, "no object outlives its frame in a destroyed state",
                 "'" + o->name + "' is still marked for destruction");
            return false;
        }
        const Transform& t = o->transform();
        if (!Finite(t.localPosition()) || !Finite(t.localRotation()) || !Finite(t.localScale())) {
            Fail(frame, "no position is NaN or infinite",
                 "'" + o->name + "' has a placement that is not a finite number");
            return false;
        }
    }
    return true;
}

bool InvariantChecker::CheckEntities(int64_t frame) {
    for (const Ref<Entity>& ref : entities_) {
        const Entity* e = ref.get();
        // A destroyed entity has no stats to read and is not a breach of this rule.
        if (!e) continue;
        if (const char* stat = NonFiniteStat(e->stats)) {
            Fail(frame, "no stat is NaN or infinite",
                 "'" + e->gameObject().name + "' has a " + stat + " that is not a finite number");
            return false;
        }
    }
    return true;
}

// Runs on every screen and passes when there is no player entity.
bool InvariantChecker::CheckPlayerHealth(int64_t frame) {
    PlayerData* data = PlayerData::instance();
    const Entity* player = data ? data->PlayerEntity.get() : nullptr;
    if (!player) return true;
    // Has to come before the range test: an infinite MaxHP would let any finite CurrentHP from 0
    // up pass it.
    if (const char* stat = NonFiniteStat(player->stats)) {
        Fail(frame, "no stat is NaN or infinite", std::string("the player's ") + stat);
        return false;
    }
    float hp = player->stats.CurrentHP;
    if (hp >= 0.0f && hp <= player->stats.MaxHP) return true;
    Fail(frame, "the player's hit points lie within 0 and MaxHP",
         "CurrentHP " + std::to_string(hp) + ", MaxHP " + std::to_string(player->stats.MaxHP));
    return false;
}

bool InvariantChecker::CheckHeap(int64_t frame) {
    // Takes one sample per gameplay screen, at the same frame count each time, so that like is
    // compared with like. A screen left earlier adds no sample.
    if (screenFrames_ != kHeapSampleFrame) return true;
    size_t now = HeapUsage::BytesInUse();
    heapSamples_.push_back(now);
    // The first screen pays for what is made once per process; the second is the baseline.
    if (heapSamples_.size() < 3) return true;
    // The baseline stays the second sample and does not move along, so small growth from screen to
    // screen adds up until it passes the allowance. With 200 MB in the second sample, the limit is
    // 200 MB plus kHeapAllowanceBytes for every later one.
    size_t baseline = heapSamples_[1];
    if (now <= baseline + kHeapAllowanceBytes) return true;
    Fail(frame, "the heap in use stays level from loop to loop",
         "gameplay screen " + std::to_string(screens_) + " uses " + Megabytes(now) + " against " +
             Megabytes(baseline) + " in the second");
    return false;
}

bool InvariantChecker::Check(int64_t frame) {
    // A breach is final: every later call returns false without checking again.
    if (breach_) return false;
    if (!CheckObjects(frame) || !CheckPlayerHealth(frame)) return false;
    if (SceneManager::GetActiveScene().name != GameManager::kRunScreen) {
        // Forgetting the player makes the next run screen start with a new census.
        screenPlayer_.reset();
        return true;
    }
    PlayerData* data = PlayerData::instance();
    GameObject* player = data ? data->PlayerObject.get() : nullptr;
    // Until a player exists there is no census to compare with, so the frame passes.
    if (!player) return true;
    if (!(screenPlayer_ == player)) BeginScreen(*player);
    // Counted after BeginScreen has set it to 0, so the first checked frame of a screen is 1.
    ++screenFrames_;
    // Evaluation stops at the first failure, so this order decides which breach is reported when
    // several rules are broken in one frame.
    return CheckEnemyCount(frame) && CheckPools(frame) && CheckEntities(frame) && CheckHeap(frame);
}

}  // namespace orvo
