/*
 * Links an entity to player hitbox triggers, its label and a timed revival. Awake finds the entity
 * that the other methods use, and without one they do nothing.
 */
#include "Scripts/SandboxTarget.h"

#include <cmath>
#include <cstdio>

#include "Scripts/Entity/CombatTags.h"
#include "Scripts/Entity/Entity.h"
#include "Scripts/Entity/EntityHitbox.h"
#include "platform/physics/Collider.h"

namespace orvo {

SandboxTarget::SandboxTarget() {
    Expose("Recover", &SandboxTarget::Recover);
}

void SandboxTarget::Awake() {
    Entity* e = GetComponent<Entity>();
    entity_ = Ref<Entity>(e);
    if (e) {
        e->Type = EntityType::Enemy;
        e->EntityObject = Ref<GameObject>(gameObject());
    }
}

void SandboxTarget::OnTriggerEnter(Collider& other) {
    Entity* e = entity_.get();
    if (!e || !other.gameObject().CompareTag(CombatTags::HitboxPlayer)) return;
    if (EntityHitbox* hitbox = other.gameObject().GetComponent<EntityHitbox>())
        hitbox->ApplyDamage(*e);
}

void SandboxTarget::Update() {
    Entity* e = entity_.get();
    if (!e) return;
    // Update sees Dead on every frame until Recover runs, so the flag keeps each fall to one
    // scheduled call.
    if (e->Dead && !recovering_) {
        recovering_ = true;
        Invoke(&SandboxTarget::Recover, recoverSeconds);
    }
    // Rounding up keeps a sliver of health visible: 0.4 shows as 1, not 0.
    int hp = static_cast<int>(std::ceil(e->stats.CurrentHP));
    // The text is rebuilt only when the rounded number changes; 9.8 falling to 9.3 stays at 10.
    if (Text* t = label.get(); t && hp != shownHP_) {
        shownHP_ = hp;
        char buf[48];
        if (e->Dead) {
            std::snprintf(buf, sizeof buf, "<color=#ff6060>DOWN</color>");
        } else {
            std::snprintf(buf, sizeof buf, "%d / %d", hp, static_cast<int>(e->stats.MaxHP));
        }
        t->SetText(buf);
    }
}

void SandboxTarget::Recover() {
    recovering_ = false;
    if (Entity* e = entity_.get()) {
        e->stats.CurrentHP = e->stats.MaxHP;
        e->Dead = false;
    }
}

}  // namespace orvo
