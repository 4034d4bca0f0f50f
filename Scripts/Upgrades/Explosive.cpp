/*
 * Each proc pulls one blast, has the owner assign its hitboxes, then scales and positions it.
 */
#include "Scripts/Upgrades/Explosive.h"

#include "Scripts/Entity/Entity.h"
#include "Scripts/Upgrades/SummonRules.h"
#include "platform/math/Mathf.h"

namespace orvo {

namespace {
constexpr float kBaseScale = 0.5f;
constexpr float kStackExponent = 0.33f;
}  // namespace

Explosive::Explosive() = default;

Explosive::Explosive(const Settings& settings) : config(settings) {}

void Explosive::Apply(Entity& entity) const {
    AddToUpgradeList(entity);
}

void Explosive::Unapply(Entity& entity) const {
    RemoveFromUpgradeList(entity);
}

// Growth flattens with the stack: stack 2 gives about 0.63, while stack 0 would give a scale of 0.
float Explosive::ScaleAt(int stack) {
    return kBaseScale * Mathf::Pow(static_cast<float>(stack), kStackExponent);
}

void Explosive::Proc(Entity& entity, int stack) const {
    GameObject* body = entity.EntityObject.get();
    // Centred on an owner that stands nowhere: nothing to place (and nothing pulled for it).
    if (config.EntityIsCenter && !body) return;
    GameObject* blast = SummonRules::Pull(config.EffectObject);
    if (!blast) return;
    entity.AssignHitboxes(*blast);
    // Set on every proc, since a pooled blast may still carry the scale of an earlier stack.
    blast->transform().SetLocalScale(ScaleAt(stack));
    // The body is dereferenced only when centring on the owner, a case already rejected above if
    // it is null.
    blast->transform().SetPosition(config.EntityIsCenter ? body->transform().position()
                                                         : entity.LastHit);
}

}  // namespace orvo
