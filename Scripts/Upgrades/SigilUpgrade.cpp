/*
 * A proc looks for a live sigil among the player's granted objects and pulls a new one only if
 * none is found, then restores its hitboxes and scale.
 */
#include "Scripts/Upgrades/SigilUpgrade.h"

#include "Scripts/Entity/Entity.h"
#include "Scripts/Singletons/PlayerData.h"
#include "Scripts/Upgrades/SummonRules.h"
#include "platform/core/Template.h"
#include "platform/math/Mathf.h"

namespace orvo {

namespace {
constexpr float kStackExponent = 0.33f;
}

void SigilUpgrade::Apply(Entity& entity) const {
    AddToUpgradeList(entity);
}

void SigilUpgrade::Unapply(Entity& entity) const {
    RemoveFromUpgradeList(entity);
}

// Stack 1 gives 1 and stack 8 about 1.99, so larger stacks also make the sigil last longer.
float SigilUpgrade::ScaleAt(int stack) {
    return Mathf::Pow(static_cast<float>(stack), kStackExponent);
}

GameObject* SigilUpgrade::FindLiveSigil() const {
    PlayerData* data = PlayerData::instance();
    // Without player data or a template there is nothing to search or match, so Proc goes on to
    // try the pool.
    if (!data || !EffectObject) return nullptr;
    GameObject* found = nullptr;
    for (const Ref<GameObject>& granted : data->UpgradeGrantedObjects) {
        GameObject* object = granted.get();
        // Entries whose object is gone are skipped.
        if (object && object->name == EffectObject->name) found = object;
    }
    return found;
}

void SigilUpgrade::Proc(Entity& entity, int stack) const {
    GameObject* sigil = FindLiveSigil();
    if (!sigil) sigil = SummonRules::Pull(EffectObject);
    if (sigil) {
        // Done for a refreshed sigil as well, so it follows the entity that procced last.
        entity.AssignHitboxes(*sigil);
        sigil->transform().SetLocalScale(ScaleAt(stack));
    }
    // Re-armed also when no sigil could be had, so an exhausted pool is not asked every frame.
    if (UpgradeContainer* owned = entity.ContainerWithUpgrade(*this)) owned->Cooldown.Set(Cooldown);
}

}  // namespace orvo
