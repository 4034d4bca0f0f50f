/*
 * Reads the description of a pooled object into a design and turns that design into a pool
 * template. Between Read and Register the caller may still change the design, for instance to set
 * `extra`. Register moves it into shared storage, and the build function adds the optional
 * components for which the design has values. The build order matters: the parts supply the
 * renderers and the trigger supplies the collider for the hitbox, and the hitbox in turn is handed
 * to the bullet.
 */
#include "authoring/content/PooledObjectContent.h"

#include <memory>

#include "Scripts/Entity/EntityHitbox.h"
#include "Scripts/Misc/Bullet.h"
#include "Scripts/Misc/DestroyAfterSeconds.h"
#include "Scripts/Misc/PlaySoundOnAwake.h"
#include "Scripts/Misc/PlayerSoundOnDisable.h"
#include "authoring/content/ContentLibrary.h"
#include "authoring/content/SoundContent.h"
#include "platform/core/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/SphereCollider.h"

namespace orvo {

HitboxDesign PooledObjectContent::ReadHitbox(const ContentNode& node) {
    node.ExpectOnly({"shape", "center", "size", "radius", "height", "DamageModifier", "Deflectable",
                     "hits", "flickerrate", "canHealAttacker"});
    HitboxDesign h;
    // The chosen index is cast straight to the enum, so this list must keep the order of Shape:
    // Box 0, Sphere 1, Capsule 2.
    h.shape = static_cast<HitboxDesign::Shape>(node.Choice("shape", {"Box", "Sphere", "Capsule"}));
    h.center = node.Vector3Value("center", Vector3{});
    // Just the dimensions of the chosen shape are read. A "radius" on a Box passes ExpectOnly but
    // has no effect, and the unused members keep their defaults.
    if (h.shape == HitboxDesign::Shape::Box) {
        h.size = node.Vector3Value("size");
        if (h.size.x <= 0 || h.size.y <= 0 || h.size.z <= 0)
            node.Fail("size", "every side must be above 0");
    } else {
        h.radius = node.Float("radius", {}, 0.01f);
        if (h.shape == HitboxDesign::Shape::Capsule) h.height = node.Float("height", {}, 0.01f);
    }
    // From here on the fallbacks are the defaults inherited from EntityHitboxValues, so omitted
    // fields behave as the component does by itself.
    h.DamageModifier = node.Float("DamageModifier", h.DamageModifier, 0.0f);
    h.Deflectable = node.Bool("Deflectable", h.Deflectable);
    h.hits = node.Int("hits", h.hits, 0);
    h.flickerrate = node.Float("flickerrate", h.flickerrate, 0.0f);
    h.canHealAttacker = node.Bool("canHealAttacker", h.canHealAttacker);
    return h;
}

PooledObjectDesign PooledObjectContent::Read(const ContentNode& node,
                                             std::initializer_list<std::string_view> extraKeys) {
    std::vector<std::string_view> known{"name",  "poolCount", "lifetime", "lifetimeRunsInMenu",
                                        "parts", "tintParts", "hitbox",   "bullet"};
    known.insert(known.end(), {"soundOnAwake", "soundOnDisable"});
    known.insert(known.end(), extraKeys.begin(), extraKeys.end());
    node.ExpectOnly(known);
    PooledObjectDesign s;
    s.name = node.String("name");
    s.poolCount = node.Int("poolCount", 3, 0, 10000);
    s.lifetime = node.Float("lifetime", 0.0f, 0.0f);
    s.lifetimeRunsInMenu = node.Bool("lifetimeRunsInMenu", false);
    // The last argument makes the array optional, so an object without visible parts, such as a
    // bare hitbox, is accepted.
    s.parts = PrimitiveModel::Read(node, "parts", true);
    s.tintParts = node.Bool("tintParts", true);
    if (node.Has("hitbox")) s.hitbox = ReadHitbox(node.Object("hitbox"));
    if (node.Has("bullet")) {
        ContentNode b = node.Object("bullet");
        b.ExpectOnly({"MoveSpeed", "carrotDistance"});
        s.bullet =
            BulletDesign{b.Float("MoveSpeed", {}, 0.0f), b.Float("carrotDistance", 1.0f, 0.01f)};
        if (!s.hitbox) node.Fail("bullet", "a projectile needs a hitbox to know its owner");
    }
    s.soundOnAwake = SoundContent::ReadSoundId(node, "soundOnAwake");
    s.soundOnDisable = SoundContent::ReadSoundId(node, "soundOnDisable");
    return s;
}

// The three shapes differ in component and dimensions; the trigger flag and centre are set once
// through the base class. Each Shape value has a case that sets `c`, which is what keeps it from
// being null after the switch, so a new shape needs a case too.
Collider& PooledObjectContent::AddTrigger(GameObject& o, const HitboxDesign& h) {
    Collider* c = nullptr;
    switch (h.shape) {
        case HitboxDesign::Shape::Box: {
            BoxCollider& box = o.AddComponent<BoxCollider>();
            box.size = h.size;
            c = &box;
            break;
        }
        case HitboxDesign::Shape::Sphere: {
            SphereCollider& sphere = o.AddComponent<SphereCollider>();
            sphere.radius = h.radius;
            c = &sphere;
            break;
        }
        case HitboxDesign::Shape::Capsule: {
            CapsuleCollider& capsule = o.AddComponent<CapsuleCollider>();
            capsule.radius = h.radius;
            capsule.height = h.height;
            c = &capsule;
            break;
        }
    }
    c->isTrigger = true;
    c->center = h.center;
    return *c;
}

const Template& PooledObjectContent::Register(PooledObjectDesign object) {
    // Held by shared pointer because the build function outlives this call and may run for many
    // copies, which all read the same const design.
    auto shared = std::make_shared<const PooledObjectDesign>(std::move(object));
    Template t;
    t.name = shared->name;
    t.build = [shared](GameObject& o) {
        const PooledObjectDesign& s = *shared;
        std::vector<Ref<MeshRenderer>> renderers;
        // Renderers are collected only when the parts are to be tinted. Otherwise the list stays
        // empty, and the hitbox receives no renderers.
        PrimitiveModel::Build(o, s.parts, s.tintParts ? &renderers : nullptr);
        EntityHitbox* hitbox = nullptr;
        if (s.hitbox) {
            Collider& trigger = AddTrigger(o, *s.hitbox);
            hitbox = &o.AddComponent<EntityHitbox>(&trigger, std::move(renderers));
            // Copies just the EntityHitboxValues part of the design. Shape, centre and dimensions
            // belong to HitboxDesign and were already used for the trigger.
            static_cast<EntityHitboxValues&>(*hitbox) = *s.hitbox;
        }
        // `hitbox` is null unless the block above ran, so a design with a bullet but no hitbox
        // gets no Bullet component.
        if (s.bullet && hitbox) {
            GameObject& carrot = CreateGameObject("Carrot", &o.transform());
            // The target point lies on the object's local z axis. Being a child, it moves and
            // turns with the object and so stays ahead of it.
            carrot.transform().SetLocalPosition({0.0f, 0.0f, s.bullet->carrotDistance});
            o.AddComponent<Bullet>(&carrot, s.bullet->MoveSpeed, hitbox);
        }
        if (s.lifetime > 0.0f)
            o.AddComponent<DestroyAfterSeconds>(s.lifetime, s.lifetimeRunsInMenu);
        // Tests whether an id was set, not its value, so sound id 0 counts as a sound.
        if (s.soundOnAwake) o.AddComponent<PlaySoundOnAwake>().SoundToPlay = *s.soundOnAwake;
        if (s.soundOnDisable) {
            o.AddComponent<PlayerSoundOnDisable>().SoundToPlay = *s.soundOnDisable;
        }
        // Comes last so that `extra` finds the parts, hitbox and other components in place. The
        // test is needed because calling an empty std::function throws.
        if (s.extra) s.extra(o);
    };
    return ContentLibrary::Get().AddPooledTemplate(std::move(t), shared->poolCount);
}

}  // namespace orvo
