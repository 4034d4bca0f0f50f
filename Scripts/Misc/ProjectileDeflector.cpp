/*
 * Returns deflectable projectiles to the pool on contact and, for a destructible shield, counts
 * them down and shows the result on a pooled label. The shield gives itself back to the pool once
 * the count is used up.
 */
#include "Scripts/Misc/ProjectileDeflector.h"

#include <charconv>
#include <string_view>

#include "Scripts/Entity/DamageNumber.h"
#include "Scripts/Entity/EntityHitbox.h"
#include "Scripts/Singletons/AudioManager.h"
#include "Scripts/Singletons/ObjectPool.h"
#include "Scripts/Singletons/PoolKeys.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/physics/Collider.h"

namespace orvo {

namespace {
constexpr int kSoundBlocked = 13;
}

void ProjectileDeflector::OnTriggerEnter(Collider& other) {
    GameObject& projectile = other.gameObject();
    // Either side's projectiles: only the hitbox's own flag decides.
    EntityHitbox* hitbox = projectile.GetComponent<EntityHitbox>();
    if (!hitbox || !hitbox->Deflectable) return;
    ObjectPool* pool = ObjectPool::instance();
    if (pool) pool->PoolObject(projectile);
    // An indestructible shield stops here: it swallows the projectile without sound, count or
    // label.
    if (!Destructable) return;
    if (AudioManager* audio = AudioManager::instance()) audio->PlaySound(kSoundBlocked);
    // Counted before the label is sought, so a hit that gets no label still uses one up. From 3,
    // the labels read 2 left, 1 left, then broken.
    Deflects -= 1;
    ShowRemaining();
}

void ProjectileDeflector::ShowRemaining() {
    ObjectPool* pool = ObjectPool::instance();
    GameObject* number = pool ? pool->PullObject(PoolKeys::DamageNumber) : nullptr;
    // Without a label the shield does not break now; the next contact that gets one decides.
    if (!number) return;
    float jitter = Random::Range(-0.25f, 0.25f);
    number->transform().SetPosition(transform().position() + Vector3(jitter, 2.0f, 0.0f));
    DamageNumber* label = number->GetComponent<DamageNumber>();
    if (label && label->Numb) label->Numb->color = Color::cyan();
    if (Deflects > 0) {
        char text[32] = "BLOCKED! (";
        // The length leaves out the terminator, so the digits start right after the bracket.
        // to_chars adds no terminator either, hence the explicit length below. The longest
        // positive int has 10 digits: 10 + 10 + 6 = 26 characters, within the 32.
        constexpr size_t kOpen = std::string_view("BLOCKED! (").size();
        char* end = std::to_chars(text + kOpen, text + sizeof text, Deflects).ptr;
        constexpr std::string_view kClose = " Left)";
        kClose.copy(end, kClose.size());
        if (label)
            label->SetText(std::string_view(text, static_cast<size_t>(end - text) + kClose.size()));
        return;
    }
    if (label) label->SetText("SHIELD BROKEN!");
    // Comes last, after the label has been placed and written.
    if (pool) pool->PoolObject(gameObject());
}

}  // namespace orvo
