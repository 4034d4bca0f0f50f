/*
 * Turns the live objects of a run into a BotSituation. Look finds the player through PlayerData,
 * calls Scan when its cached lists may be out of date, then reads positions and health through
 * them. Being active is tested on every look and not in Scan, so cached objects can be switched on
 * and off without a new search.
 */
#include "Scripts/Bot/BotWorldView.h"

#include "Scripts/Enemies/Enemy.h"
#include "Scripts/Entity/Entity.h"
#include "Scripts/HeartDrop.h"
#include "Scripts/Misc/ExpDrop.h"
#include "Scripts/Singletons/PlayerData.h"
#include "platform/core/Engine.h"

namespace orvo {

namespace {

// Objects added during a screen (granted orbitals, sigils) are looked through at most this often.
constexpr int kRescanFrames = 120;
// In BotFighter's danger sum a boss counts as much as three other enemies at the same distance.
constexpr float kBossWeight = 3.0f;

void AddActive(const std::vector<Ref<GameObject>>& objects, std::vector<Vector3>& out) {
    for (const Ref<GameObject>& ref : objects) {
        GameObject* o = ref.get();
        if (o && o->activeInHierarchy()) out.push_back(o->transform().position());
    }
}

}  // namespace

// Clearing the vectors in Scan keeps this capacity, so they reallocate only when a scan finds more
// than this.
BotWorldView::BotWorldView() {
    enemies_.reserve(1024);
    experience_.reserve(1024);
    hearts_.reserve(64);
}

// Inactive objects are cached too. The player and object count stored at the end are what Look
// compares to decide on the next scan.
void BotWorldView::Scan(GameObject& player) {
    enemies_.clear();
    experience_.clear();
    hearts_.clear();
    for (const auto& o : Engine::Get().objects()) {
        if (o->isPendingDestroy()) continue;
        if (Enemy* e = o->GetComponent<Enemy>()) {
            enemies_.emplace_back(e);
        } else if (o->GetComponent<ExpDrop>()) {
            experience_.emplace_back(o.get());
        } else if (o->GetComponent<HeartDrop>()) {
            hearts_.emplace_back(o.get());
        }
    }
    scannedObjectCount_ = Engine::Get().objectCount();
    scannedFor_ = Ref<GameObject>(player);
    framesSinceScan_ = 0;
}

bool BotWorldView::Look(BotSituation& out) {
    out.Clear();
    PlayerData* data = PlayerData::instance();
    GameObject* player = data ? data->PlayerObject.get() : nullptr;
    if (!player || !player->activeInHierarchy()) return false;

    // Counts looks since the last scan. If 1000 objects were there at the scan and 1005 are now,
    // the new ones are picked up from the 120th look on; a new player object triggers a scan at
    // once.
    ++framesSinceScan_;
    bool newScreen = !(scannedFor_ == player);
    bool grown =
        Engine::Get().objectCount() > scannedObjectCount_ && framesSinceScan_ >= kRescanFrames;
    if (newScreen || grown) Scan(*player);

    out.player = player->transform().position();
    const Entity* self = data->PlayerEntity.get();
    // Without an entity or a positive MaxHP the player counts as unhurt, which also avoids
    // dividing by zero.
    out.health =
        self && self->stats.MaxHP > 0.0f ? self->stats.CurrentHP / self->stats.MaxHP : 1.0f;
    for (const Ref<Enemy>& ref : enemies_) {
        const Enemy* e = ref.get();
        if (!e || !e->gameObject().activeInHierarchy()) continue;
        out.threats.push_back(
            {e->transform().position(), e->isBoss ? kBossWeight : 1.0f, e->isBoss});
    }
    AddActive(experience_, out.experience);
    AddActive(hearts_, out.hearts);
    return true;
}

}  // namespace orvo
