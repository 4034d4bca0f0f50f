/*
 * Builds attacks from content and hands them to ContentLibrary. For each entry Load registers the
 * attack's object as a template, MakeAttack wraps that template in a single-object attack or a
 * fan, and Load then fills in the common fields.
 */
#include "authoring/content/AttackContent.h"

#include <memory>

#include "Scripts/Entity/EntityAttack/AttackWithObject.h"
#include "Scripts/Entity/EntityAttack/AttackWithSpread.h"
#include "authoring/content/ContentLibrary.h"
#include "authoring/content/PooledObjectContent.h"

namespace orvo {

namespace {

constexpr int kMostObjectsPerAttack = 36;

// A single object, or a fan of them when the attack has a "spread".
std::unique_ptr<EntityAttack> MakeAttack(const ContentNode& a, const Template& object) {
    if (!a.Has("spread")) return std::make_unique<AttackWithObject>(&object);
    ContentNode spread = a.Object("spread");
    spread.ExpectOnly({"count", "angle"});
    int count = spread.Int("count", {}, 1, kMostObjectsPerAttack);
    float angle = spread.Float("angle", {}, 0.0f, 360.0f);
    // A fan of n objects has n - 1 gaps: 5 objects at 90 degrees span 360 and pass, 6 span 450 and
    // fail.
    if (static_cast<float>(count - 1) * angle > 360.0f)
        spread.Fail("angle", "the fan (count - 1) x angle must not go round more than once");
    return std::make_unique<AttackWithSpread>(&object, count, angle);
}

}  // namespace

void AttackContent::Load(const ContentNode& root) {
    root.ExpectOnly({"attacks"});
    ContentLibrary& library = ContentLibrary::Get();
    for (const ContentNode& a : root.Array("attacks")) {
        a.ExpectOnly({"name", "ID", "Cooldown", "isMelee", "spread", "object"});
        std::string name = a.String("name");
        if (library.FindAttack(name))
            a.Fail("name", "another attack already has the name '" + name + "'");
        PooledObjectDesign pooled = PooledObjectContent::Read(a.Object("object"));
        // Must be tested before the design is moved into Register on the next line.
        if (!pooled.hitbox) a.Fail("object", "an attack object needs a hitbox to deal damage");
        // The attack keeps this template's address, so the registered template has to stay in
        // place for as long as the attack is used.
        const Template& object = PooledObjectContent::Register(std::move(pooled));
        std::unique_ptr<EntityAttack> attack = MakeAttack(a, object);
        attack->ID = a.Int("ID", 1);
        attack->Cooldown = a.Float("Cooldown", 1.0f, 0.0f);
        attack->isMelee = a.Bool("isMelee", false);
        library.AddAttack(std::move(name), std::move(attack));
    }
}

}  // namespace orvo
