#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/MeshRenderer.h"

namespace orvo {

class Collider;
class Entity;

// The authored values of a hitbox with their defaults, in one place: the component's own fields,
// and where the content reader starts from.
struct EntityHitboxValues {
    // Passed to TakeDamage; also scales life steal.
    float DamageModifier = 1.0f;
    bool Deflectable = false;
    // After this many applied hits the object returns to the pool; 0 means no limit.
    int hits = 0;
    // Period of the collider's on/off cycle; 0 or less leaves the collider alone.
    float flickerrate = 0.0f;
    bool canHealAttacker = false;
};

// The trigger volume through which all damage is delivered, owned by one entity. Its counters
// start over each time an attack stamps it (Initalize).
class EntityHitbox : public Component, public EntityHitboxValues {
  public:
    // The owner: the attacker in every hit this hitbox applies.
    Ref<Entity> entity;

    EntityHitbox() = default;
    // `collider` is the trigger the flicker toggles; `renderers` are tinted by side.
    explicit EntityHitbox(Collider* collider, std::vector<Ref<MeshRenderer>> renderers = {});

    // The flicker.
    void Update() override;

    // Resets the hit count and the flicker and tints the renderers by the object's tag.
    void Initalize();
    // Applies one hit on `hit`.
    void ApplyDamage(Entity& hit);

    int DealtHits() const { return dealtHits; }

  private:
    void HealOwner(Entity& owner) const;

    float flickertime = 0.0f;
    int dealtHits = 0;
    Ref<Collider> col;
    std::vector<Ref<MeshRenderer>> Renderers;
};

}  // namespace orvo
