/*
 * A proc rolls, works out a count, places that many orbitals at equal angles and re-arms;
 * OrbitalObject then moves each one.
 */
#include "Scripts/Upgrades/OrbitalUpgrade.h"

#include "Scripts/Entity/Entity.h"
#include "Scripts/Upgrades/OrbitalObject.h"
#include "Scripts/Upgrades/SummonRules.h"

namespace orvo {

OrbitalUpgrade::OrbitalUpgrade() = default;

OrbitalUpgrade::OrbitalUpgrade(const Settings& settings) : config(settings) {}

void OrbitalUpgrade::Apply(Entity& entity) const {
    AddToUpgradeList(entity);
}

void OrbitalUpgrade::Unapply(Entity& entity) const {
    RemoveFromUpgradeList(entity);
}

void OrbitalUpgrade::Proc(Entity& entity, int stack) const {
    // Leaves before the roll, so an owner without an object neither places nor re-arms.
    if (!entity.EntityObject) return;
    float roll = SummonRules::DrawRoll(config.RngChance, stack);
    // A lost roll also skips the re-arm.
    if (!SummonRules::RollPasses(roll, config.RngChance, config.UseRng)) return;

    int count = SummonRules::Count(config.StartingAmount, stack);
    // Guards the division below. With 4 orbitals the step is a quarter turn, giving slots at 0,
    // 1/4, 1/2 and 3/4.
    if (count >= 1) {
        float step = SummonRules::kFullTurn / static_cast<float>(count);
        // A missing orbital leaves its slot empty; the others keep their angles.
        for (int i = 0; i < count; ++i) PlaceOne(entity, step * static_cast<float>(i));
    }
    // Reached even when nothing was placed.
    SummonRules::Rearm(entity, *this, stack);
}

void OrbitalUpgrade::PlaceOne(Entity& entity, float angle) const {
    GameObject* placed = SummonRules::Pull(config.SpawnObject);
    if (!placed) return;
    OrbitalObject* orbital = placed->GetComponent<OrbitalObject>();
    if (!orbital) {
        // A template without an orbit would stay out of the pool for good.
        SummonRules::GiveBack(*placed);
        return;
    }
    entity.AssignHitboxes(*placed);
    // Overwrites the angle left from an earlier use of the pooled object, which would otherwise
    // spoil the spacing.
    orbital->setRadians(angle);
    orbital->setRadius(config.radius);
}

}  // namespace orvo
