/*
 * Builds the upgrade catalogue in three dependent steps: sprites, then placeable objects, then
 * upgrades, which look up the other two by name. Each object becomes a registered template whose
 * build function adds the components its role calls for. Each upgrade entry becomes an Upgrade of
 * the class its kind selects, gets the common fields and is handed to the shared ContentLibrary.
 * Problems are recorded on the node while loading goes on, so a faulty entry still yields an
 * object, possibly with null references.
 */
#include "authoring/content/UpgradeContent.h"

#include <memory>
#include <set>

#include "Scripts/Misc/ProjectileDeflector.h"
#include "Scripts/Player/AttatchToPlayer.h"
#include "Scripts/Upgrades/AOE.h"
#include "Scripts/Upgrades/BackShield.h"
#include "Scripts/Upgrades/BackShieldObject.h"
#include "Scripts/Upgrades/Explosive.h"
#include "Scripts/Upgrades/HealthItem.h"
#include "Scripts/Upgrades/OrbitalObject.h"
#include "Scripts/Upgrades/OrbitalUpgrade.h"
#include "Scripts/Upgrades/PlayerWeapon.h"
#include "Scripts/Upgrades/SigilObject.h"
#include "Scripts/Upgrades/SigilUpgrade.h"
#include "Scripts/Upgrades/StatBoost.h"
#include "authoring/content/ContentLibrary.h"
#include "authoring/content/EntityStatsContent.h"
#include "authoring/content/PooledObjectContent.h"
#include "platform/core/GameObject.h"

namespace orvo {

namespace {

// What a placed object is for, which decides the component its kind needs on it.
enum class Role { Plain, Orbital, Sigil, BackShield };

// Links an entry of the objects list to the upgrades that use it. The owner slot is shared with
// the template's build function, so a value written here later is seen there.
struct PlacedObject {
    const Template* templ = nullptr;
    Role role = Role::Plain;
    // Filled once the back shield upgrade that owns the object exists.
    std::shared_ptr<const Upgrade*> owner;
};

using Objects = std::vector<std::pair<std::string, PlacedObject>>;

void LoadSprites(const ContentNode& root) {
    for (const ContentNode& s : root.Array("sprites")) {
        s.ExpectOnly({"name", "shape", "glyph", "tint"});
        Sprite sprite;
        sprite.name = s.String("name");
        // The choice's position is cast to SpriteShape, so the list must follow the enum's order.
        // The default, 2, is Glyph.
        sprite.shape =
            static_cast<SpriteShape>(s.Choice("shape", {"Solid", "Rounded", "Glyph"}, 2));
        // A Glyph sprite always reads its character; for the other shapes it is optional and read
        // only when given.
        if (sprite.shape == SpriteShape::Glyph || s.Has("glyph"))
            sprite.glyph = UpgradeContent::ReadGlyph(s, "glyph");
        sprite.tint = s.ColorValue("tint", Color::white());
        // Has to come before AddSprite, or the sprite would find itself and each name would look
        // taken.
        if (ContentLibrary::Get().FindSprite(sprite.name))
            s.Fail("name", "another sprite has this name");
        ContentLibrary::Get().AddSprite(std::move(sprite));
    }
}

// Reads one placeable object, works out its role and registers a template for it. The
// role-specific components are not added here but in the extra function, when an object is built
// from the template.
PlacedObject LoadObject(const ContentNode& o) {
    PooledObjectDesign pooled =
        PooledObjectContent::Read(o, {"orbital", "sigil", "backShield", "attachToPlayer"});
    PlacedObject placed;
    // Counts the roles claimed, since placed.role keeps only the last one: an entry with both
    // orbital and sigil ends as Sigil with a count of 2 and is reported.
    int roles = 0;
    if (o.Bool("orbital", false)) {
        placed.role = Role::Orbital;
        ++roles;
    }
    if (o.Bool("sigil", false)) {
        placed.role = Role::Sigil;
        ++roles;
    }
    bool destructable = true;
    if (o.Has("backShield")) {
        ContentNode shield = o.Object("backShield");
        shield.ExpectOnly({"Destructable"});
        destructable = shield.Bool("Destructable", true);
        placed.role = Role::BackShield;
        ++roles;
    }
    if (roles > 1) o.Fail("", "an object is an orbital, a sigil or a back shield, not several");
    bool followPosition = false, followRotation = false;
    if (o.Has("attachToPlayer")) {
        ContentNode follow = o.Object("attachToPlayer");
        follow.ExpectOnly({"position", "rotation"});
        followPosition = follow.Bool("position", true);
        followRotation = follow.Bool("rotation", false);
    }
    // The upgrade that owns a back shield does not exist yet, so an empty slot is made now and
    // MakeKind fills it later. Capturing the slot's pointer instead of its present value lets the
    // build function see the owner once it is set.
    placed.owner = std::make_shared<const Upgrade*>(nullptr);
    Role role = placed.role;
    std::shared_ptr<const Upgrade*> owner = placed.owner;
    // Captures by value because the function outlives this call; its copy of the shared pointer
    // also keeps the owner slot alive after the objects list is gone.
    pooled.extra = [role, owner, destructable, followPosition, followRotation](GameObject& g) {
        // One of the two is enough to follow the player. With position set to false and rotation
        // left out, both are false and no component is added.
        if (followPosition || followRotation)
            g.AddComponent<AttatchToPlayer>(followPosition, followRotation);
        switch (role) {
            case Role::Orbital:
                g.AddComponent<OrbitalObject>();
                break;
            case Role::Sigil:
                g.AddComponent<SigilObject>();
                break;
            case Role::BackShield: {
                // The deflector comes first because BackShieldObject is given its address. *owner
                // is read here, at build time, so objects must not be built before the upgrades
                // are loaded.
                ProjectileDeflector& deflector = g.AddComponent<ProjectileDeflector>();
                deflector.Destructable = destructable;
                g.AddComponent<BackShieldObject>(*owner, &deflector);
                break;
            }
            case Role::Plain:
                break;
        }
    };
    placed.templ = &PooledObjectContent::Register(std::move(pooled));
    return placed;
}

// Finds the object an upgrade names. An object of the wrong role is reported but still returned;
// null comes back only when no entry has the name. With duplicate names the first entry wins.
const PlacedObject* FindObject(const Objects& objects, const ContentNode& u, Role wanted) {
    std::string name = u.String("object");
    for (const auto& [n, placed] : objects) {
        if (n != name) continue;
        if (placed.role != wanted) {
            // Indexed by Role, so the texts must stay in the enum's order.
            static const char* kRoles[] = {"a plain object", "an orbital", "a sigil",
                                           "a back shield"};
            u.Fail("object",
                   "'" + name + "' must be " + kRoles[static_cast<int>(wanted)] + " for this kind");
        }
        return &placed;
    }
    u.Fail("object", "no object named '" + name + "' in the objects list");
    return nullptr;
}

// Creates the upgrade for a kind, which is the position in LoadUpgrade's list of kind names; the
// case numbers and that list have to change together. Each path returns an object, even after a
// problem, so the caller can fill in the common fields without a null check.
std::unique_ptr<Upgrade> MakeKind(const ContentNode& u, int kind, const Objects& objects) {
    switch (kind) {
        case 0:  // StatBoost
            return std::make_unique<StatBoost>(
                ReadEntityStats(u.Object("stats"), StatBoost::NoChange()));
        case 1:  // HealthItem
            return std::make_unique<HealthItem>(u.Float("HealAmount", 0.25f, 0.0f, 1.0f));
        case 2: {  // PlayerWeapon
            std::string weapon = u.String("weapon");
            const EntityAttack* a = ContentLibrary::Get().FindAttack(weapon);
            if (!a) u.Fail("weapon", "no attack named '" + weapon + "' in attacks.json");
            return std::make_unique<PlayerWeapon>(a);
        }
        case 3: {  // AOE
            const PlacedObject* o = FindObject(objects, u, Role::Plain);
            AOE::Settings s;
            // Null if the name was not found, which FindObject has already reported.
            s.EffectObject = o ? o->templ : nullptr;
            s.AoeRadius = u.Float("AoeRadius", s.AoeRadius, 0.0f);
            s.StartingAmount = u.Int("StartingAmount", s.StartingAmount, 0, 64);
            s.UseRng = u.Bool("UseRng", s.UseRng);
            s.RngChance = u.Float("RngChance", s.RngChance, 0.0f, 1.0f);
            s.EntityIsCenter = u.Bool("EntityIsCenter", s.EntityIsCenter);
            s.UsePlayerRot = u.Bool("UsePlayerRot", s.UsePlayerRot);
            s.rotateObjects = u.Bool("rotateObjects", s.rotateObjects);
            return std::make_unique<AOE>(s);
        }
        case 4: {  // Explosive
            const PlacedObject* o = FindObject(objects, u, Role::Plain);
            Explosive::Settings s;
            s.EffectObject = o ? o->templ : nullptr;
            s.EntityIsCenter = u.Bool("EntityIsCenter", s.EntityIsCenter);
            return std::make_unique<Explosive>(s);
        }
        case 5: {  // OrbitalUpgrade
            const PlacedObject* o = FindObject(objects, u, Role::Orbital);
            OrbitalUpgrade::Settings s;
            s.SpawnObject = o ? o->templ : nullptr;
            s.radius = u.Float("radius", {}, 0.0f);
            s.StartingAmount = u.Int("StartingAmount", s.StartingAmount, 0, 64);
            s.UseRng = u.Bool("UseRng", s.UseRng);
            s.RngChance = u.Float("RngChance", s.RngChance, 0.0f, 1.0f);
            return std::make_unique<OrbitalUpgrade>(s);
        }
        case 6: {  // SigilUpgrade
            const PlacedObject* o = FindObject(objects, u, Role::Sigil);
            return std::make_unique<SigilUpgrade>(o ? o->templ : nullptr);
        }
        default: {  // BackShield
            const PlacedObject* o = FindObject(objects, u, Role::BackShield);
            auto shield = std::make_unique<BackShield>(o ? o->templ : nullptr);
            // The first back shield upgrade claims the object's slot, and a second one naming the
            // same object finds it taken. The raw pointer stays good when the unique_ptr is moved
            // on, as the upgrade itself keeps its address, but the upgrade must live as long as
            // objects can be built from the template.
            if (o) {
                if (*o->owner)
                    u.Fail("object", "a back shield object belongs to one back shield upgrade");
                *o->owner = shield.get();
            }
            return shield;
        }
    }
}

// Reads one entry of any kind. The allowed keys are the union over all kinds, so a key that
// belongs to another kind is accepted and simply not read: HealAmount on a StatBoost has no
// effect.
void LoadUpgrade(const ContentNode& u, const Objects& objects, std::set<int>& ids) {
    u.ExpectOnly({"kind",       "name",      "description",    "shortDescription", "icon",
                  "ID",         "Cooldown",  "trigger",        "offered",          "stats",
                  "HealAmount", "weapon",    "object",         "AoeRadius",        "StartingAmount",
                  "UseRng",     "RngChance", "EntityIsCenter", "UsePlayerRot",     "rotateObjects",
                  "radius"});
    int kind = u.Choice("kind", {"StatBoost", "HealthItem", "PlayerWeapon", "AOE", "Explosive",
                                 "OrbitalUpgrade", "SigilUpgrade", "BackShield"});
    std::unique_ptr<Upgrade> upgrade = MakeKind(u, kind, objects);
    upgrade->UpgradeName = u.String("name");
    upgrade->UpgradeDescription = u.String("description");
    upgrade->UpgradeShortDescription = u.String("shortDescription");
    std::string icon = u.String("icon");
    upgrade->UpgradeIcon = ContentLibrary::Get().FindSprite(icon);
    if (!upgrade->UpgradeIcon) u.Fail("icon", "no sprite named '" + icon + "' in the sprites list");
    upgrade->ID = u.Int("ID");
    // insert reports false in second when the ID is already in the set. The set covers one Load
    // call only, so a clash with upgrades from an earlier call is not seen here.
    if (!ids.insert(upgrade->ID).second)
        u.Fail("ID", std::to_string(upgrade->ID) + " is used by another upgrade");
    upgrade->Cooldown = u.Float("Cooldown");
    // Cast from the position in the list, so these names must match the order of ProcType.
    upgrade->ProcCondition = static_cast<Upgrade::ProcType>(u.Choice(
        "trigger",
        {"None", "OnAttack", "OnTakeDamage", "OnKill", "OnTimer", "OnSpawn", "OnDealDamage"}));
    // Copied because the upgrade is moved away in the same AddUpgrade call that needs its name.
    // The lookup below also has to come before that call, or the upgrade would find itself.
    std::string name = upgrade->UpgradeName;
    if (ContentLibrary::Get().FindUpgrade(name))
        u.Fail("name", "another upgrade has the name '" + name + "'");
    ContentLibrary::Get().AddUpgrade(name, std::move(upgrade), u.Bool("offered", true));
}

}  // namespace

// Counts characters rather than bytes by skipping continuation bytes. An é stored as C3 A9 counts
// once: C3 is a lead byte and A9 masks to 80. A letter followed by a separate combining accent
// counts as two and is refused.
std::string UpgradeContent::ReadGlyph(const ContentNode& node, std::string_view key) {
    std::string glyph = node.String(key);
    size_t codePoints = 0;
    for (char c : glyph) {
        // Continuation bytes of a UTF-8 sequence look like 10xxxxxx.
        if ((static_cast<unsigned char>(c) & 0xC0u) != 0x80u) ++codePoints;
    }
    if (codePoints > 1) node.Fail(key, "'" + glyph + "' must be a single character");
    return glyph;
}

void UpgradeContent::Load(const ContentNode& root) {
    root.ExpectOnly({"sprites", "objects", "upgrades"});
    LoadSprites(root);
    // Needed only while the upgrades are read; the templates themselves are registered elsewhere
    // and stay in use through pointers.
    Objects objects;
    for (const ContentNode& o : root.Array("objects")) {
        std::string name = o.String("name");
        objects.emplace_back(name, LoadObject(o));
    }
    std::set<int> ids;
    for (const ContentNode& u : root.Array("upgrades")) LoadUpgrade(u, objects, ids);
}

}  // namespace orvo
