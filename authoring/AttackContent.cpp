/*
 * Turns each entry of the "attacks" list into a registered pooled object and an AttackWithObject
 * that spawns from its template, stored in the ContentLibrary by name. CharacterContent finds
 * attacks by these names, so this has to load first.
 */
#include "authoring/AttackContent.h"

#include <memory>

#include "Scripts/Entity/EntityAttack/AttackWithObject.h"
#include "authoring/ContentLibrary.h"
#include "authoring/PooledObjectContent.h"

namespace orvo {

void AttackContent::Load(const ContentNode& root) {
    root.ExpectOnly({"attacks"});
    ContentLibrary& library = ContentLibrary::Get();
    for (const ContentNode& a : root.Array("attacks")) {
        a.ExpectOnly({"name", "ID", "Cooldown", "isMelee", "object"});
        std::string name = a.String("name");
        if (library.FindAttack(name))
            a.Fail("name", "another attack already has the name '" + name + "'");
        PooledObjectSpec pooled = PooledObjectContent::Read(a.Object("object"));
        // Tested before Register, which takes the spec by move.
        if (!pooled.hitbox) a.Fail("object", "an attack object needs a hitbox to deal damage");
        const Template& object = PooledObjectContent::Register(std::move(pooled));
        // Points at the registered template, not at the local spec, which is moved from by now.
        auto attack = std::make_unique<AttackWithObject>(&object);
        attack->ID = a.Int("ID", 1);
        attack->Cooldown = a.Float("Cooldown", 1.0f, 0.0f);
        attack->isMelee = a.Bool("isMelee", false);
        library.AddAttack(std::move(name), std::move(attack));
    }
}

}  // namespace orvo
