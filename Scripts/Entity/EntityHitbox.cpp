/*
 * Carries an owner's attack to the entities it touches. Initalize prepares it after the owner and
 * tag are set; ApplyDamage then passes each hit to the victim and pools the object at its limit.
 * Meanwhile Update can toggle the collider, so that one hitbox strikes repeatedly.
 */
#include "Scripts/Entity/EntityHitbox.h"

#include "Scripts/Entity/CombatTags.h"
#include "Scripts/Entity/Entity.h"
#include "Scripts/Singletons/ObjectPool.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/math/Mathf.h"
#include "platform/physics/Collider.h"

namespace orvo {

EntityHitbox::EntityHitbox(Collider* collider, std::vector<Ref<MeshRenderer>> renderers)
    : col(collider), Renderers(std::move(renderers)) {}

void EntityHitbox::Initalize() {
    dealtHits = 0;
    // The collider toggles every half period: a flickerrate of 0.5 switches it each 0.25 seconds.
    flickertime = flickerrate * 0.5f;
    const GameObject& self = gameObject();
    Color tint;
    if (self.CompareTag(CombatTags::HitboxPlayer)) {
        tint = Color::cyan();
    } else if (self.CompareTag(CombatTags::HitboxEnemy)) {
        tint = Color::red();
    } else {
        return;
    }
    for (const Ref<MeshRenderer>& renderer : Renderers) {
        if (MeshRenderer* r = renderer.get()) r->material().color = tint;
    }
}

void EntityHitbox::Update() {
    // The negated comparison also turns away NaN, which a plain test for 0 or less would let
    // through.
    if (!(flickerrate > 0.0f)) return;
    flickertime = flickertime - Time::deltaTime();
    if (flickertime > 0.0f) return;
    // Each time the collider comes back on, whatever stands inside sees a new trigger entry.
    if (Collider* collider = col.get()) collider->SetEnabled(!collider->enabled());
    flickertime = flickerrate * 0.5f;
}

void EntityHitbox::ApplyDamage(Entity& hit) {
    Entity* owner = entity.get();
    // An unowned hitbox has no attacker to resolve the hit with; it still counts the contact.
    if (owner) hit.TakeDamage(*owner, DamageModifier);
    // Counts contacts, so a hit that TakeDamage turns down or the victim evades still uses up one
    // of the allowed hits.
    dealtHits += 1;
    if (canHealAttacker && owner) HealOwner(*owner);
    if (hits != 0 && dealtHits >= hits) {
        if (ObjectPool* pool = ObjectPool::instance()) pool->PoolObject(gameObject());
    }
}

// Heals a flat amount, not a share of the damage dealt: LifeSteal 2 with DamageModifier 1.5 gives
// 3 HP.
void EntityHitbox::HealOwner(Entity& owner) const {
    EntityStats& s = owner.stats;
    s.CurrentHP = Mathf::Clamp(s.CurrentHP + s.LifeSteal * DamageModifier, 0.0f, s.MaxHP);
}

}  // namespace orvo
