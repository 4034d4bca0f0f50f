/*
 * Turns the pickup content into pooled templates. Load reads an entry into a plain look, checks
 * it, and registers a template whose build function later assembles the GameObject from that look.
 * The looks are held by shared pointer inside the build functions, so they outlive the loading
 * code. The experience, heart and skill point pickups share one path and differ in the component
 * added at the end, while the vase has its own. The clips the vase names must be in the library
 * before Load runs.
 */
#include "authoring/content/PickupContent.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "Scripts/HeartDrop.h"
#include "Scripts/Misc/ExpDrop.h"
#include "Scripts/Misc/PickupGlow.h"
#include "Scripts/Singletons/PoolKeys.h"
#include "Scripts/SkillPointDrop.h"
#include "Scripts/Vase.h"
#include "authoring/content/ContentLibrary.h"
#include "authoring/content/EnemyLayers.h"
#include "authoring/content/PrimitiveModel.h"
#include "platform/core/Engine.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/SphereCollider.h"

namespace orvo {

namespace {

// Upper limit of poolCount for pickups and the vase. The lower limit is 0, so a template may be
// registered without copies.
constexpr int kMaxPoolCount = 10000;

struct GlowLook {
    float bob = 0.08f;
    float period = 1.6f;
    float pulse = 0.08f;
    float spin = 90.0f;
};

struct PickupLook {
    std::string name;
    int poolCount = 0;
    float radius = 0.4f;
    std::vector<PrimitivePart> parts;
    // Left empty when the content has no "glow"; the model then gets no PickupGlow.
    std::optional<GlowLook> glow;
};

GlowLook ReadGlow(const ContentNode& n) {
    n.ExpectOnly({"bob", "period", "pulse", "spin"});
    GlowLook g;
    g.bob = n.Float("bob", g.bob, 0.0f, 1.0f);
    g.period = n.Float("period", g.period, 0.1f, 30.0f);
    g.pulse = n.Float("pulse", g.pulse, 0.0f, 0.5f);
    g.spin = n.Float("spin", g.spin, -720.0f, 720.0f);
    return g;
}

// `extraKeys` are added to the accepted names so that a field the caller reads itself, such as
// "Amount", is not rejected by ExpectOnly.
PickupLook ReadLook(const ContentNode& n, std::initializer_list<std::string_view> extraKeys) {
    std::vector<std::string_view> known{"name", "poolCount", "radius", "parts", "glow"};
    known.insert(known.end(), extraKeys.begin(), extraKeys.end());
    n.ExpectOnly(known);
    PickupLook look;
    look.name = n.String("name");
    look.poolCount = n.Int("poolCount", {}, 0, kMaxPoolCount);
    look.radius = n.Float("radius", look.radius, 0.05f, 10.0f);
    look.parts = PrimitiveModel::Read(n, "parts");
    if (look.parts.empty()) n.Fail("parts", "a pickup needs at least one visible part");
    if (n.Has("glow")) look.glow = ReadGlow(n.Object("glow"));
    return look;
}

// A trigger sphere on the pickup layer with the look; `kind` adds the pickup's component.
const Template& RegisterPickup(PickupLook look, std::function<void(GameObject&)> kind) {
    // `look` is moved from here, so the name, the pool count and the build function all read
    // `shared`. Copies of the build function share this one const look.
    auto shared = std::make_shared<const PickupLook>(std::move(look));
    Template t;
    t.name = shared->name;
    t.build = [shared, kind = std::move(kind)](GameObject& o) {
        EnemyLayers::Configure();
        o.layer = EnemyLayers::kPickup;
        SphereCollider& trigger = o.AddComponent<SphereCollider>();
        trigger.isTrigger = true;
        trigger.radius = shared->radius;
        // Raising the centre by the radius rests the sphere on the object's origin: radius 0.4
        // spans local heights 0 to 0.8.
        trigger.center = {0.0f, shared->radius, 0.0f};
        // The parts and the glow go on a child, while the trigger and the component added by
        // `kind` sit on the root.
        GameObject& model = CreateGameObject("Model", &o.transform());
        PrimitiveModel::Build(model, shared->parts);
        if (const std::optional<GlowLook>& g = shared->glow) {
            PickupGlow& glow = model.AddComponent<PickupGlow>();
            glow.Bob = g->bob;
            glow.Period = g->period;
            glow.Pulse = g->pulse;
            glow.Spin = g->spin;
        }
        // Runs last, so `kind` receives an object whose trigger and model are already in place.
        kind(o);
    };
    return ContentLibrary::Get().AddPooledTemplate(std::move(t), shared->poolCount);
}

// What the vase's build function needs. The clip and template pointers are not owned here; they
// come from the library and must stay valid for as long as the vase template can be built.
struct VaseLook {
    std::string name;
    float radius = 0.45f;
    float height = 1.0f;
    std::vector<PrimitivePart> parts;
    const AudioClip* breakSound = nullptr;
    std::vector<const Template*> drops;
};

// Compares against the names seen so far and then adds this one, so the caller must pass the same
// list for all pickups that may not share a name.
void CheckUnique(const ContentNode& n, const std::string& name, std::vector<std::string>& names) {
    for (const std::string& known : names) {
        if (known == name) n.Fail("name", "another pickup already has the name '" + name + "'");
    }
    names.push_back(name);
}

void LoadVase(const ContentNode& n) {
    n.ExpectOnly({"name", "poolCount", "radius", "height", "parts", "BreakSound", "PossibleDrops"});
    auto vase = std::make_shared<VaseLook>();
    vase->name = n.String("name");
    if (vase->name != PoolKeys::Vase)
        n.Fail("name", "must be \"Vase\", the name the spawn director pulls");
    int count = n.Int("poolCount", {}, 0, kMaxPoolCount);
    vase->radius = n.Float("radius", vase->radius, 0.05f, 10.0f);
    vase->height = n.Float("height", vase->height, 0.1f, 20.0f);
    // A capsule needs room for its two round ends. The defaults pass with 1.0 against 0.9, but
    // setting just the radius to 0.6 would need a height of 1.2 and fails.
    if (vase->height < 2.0f * vase->radius) n.Fail("height", "must be at least twice the radius");
    vase->parts = PrimitiveModel::Read(n, "parts");
    if (vase->parts.empty()) n.Fail("parts", "a vase needs at least one visible part");
    ContentLibrary& library = ContentLibrary::Get();
    std::string sound = n.String("BreakSound");
    vase->breakSound = library.FindClip(sound);
    // An empty name is accepted and means no clip is demanded; a name that finds nothing is an
    // error.
    if (!vase->breakSound && !sound.empty())
        n.Fail("BreakSound", "no clip named '" + sound + "' in sounds.json");

    std::vector<ContentNode> listed = n.Array("PossibleDrops");
    if (listed.empty()) n.Fail("PossibleDrops", "a vase needs at least one possible drop");
    for (const ContentNode& entry : listed) {
        entry.ExpectOnly({"template"});
        std::string drop = entry.String("template");
        // Drops are resolved to templates now, while loading, so they have to be registered before
        // the vase is read.
        const ContentLibrary::PoolEntry* found = library.FindPooled(drop);
        if (!found) {
            entry.Fail("template", "no pooled template named '" + drop + "'");
        } else if (found->count <= 0) {
            entry.Fail("template", "the pool holds no copy of '" + drop + "' (poolCount 0)");
        }
        // Control can reach this line after a failed lookup, so `found` is tested again before it
        // is dereferenced.
        vase->drops.push_back(found ? found->templ : nullptr);
    }

    Template t;
    t.name = vase->name;
    t.build = [vase](GameObject& o) {
        EnemyLayers::Configure();
        o.layer = EnemyLayers::kPickup;
        CapsuleCollider& trigger = o.AddComponent<CapsuleCollider>();
        trigger.isTrigger = true;
        trigger.radius = vase->radius;
        trigger.height = vase->height;
        // Half the height puts the bottom of the capsule on the object's origin: height 1.0 gives
        // centre 0.5 and spans 0 to 1.
        trigger.center = {0.0f, vase->height * 0.5f, 0.0f};
        GameObject& model = CreateGameObject("Model", &o.transform());
        PrimitiveModel::Build(model, vase->parts);
        Vase& v = o.AddComponent<Vase>();
        v.BreakSound = vase->breakSound;
        v.PossibleDrops = vase->drops;
    };
    library.AddPooledTemplate(std::move(t), count);
}

}  // namespace

void PickupContent::Load(const ContentNode& root) {
    root.ExpectOnly({"experience", "heart", "skillPoint", "vase"});
    // One list spans the experience, heart and skill point pickups, so a name is also refused when
    // it clashes across kinds.
    std::vector<std::string> names;
    std::vector<ContentNode> experience = root.Array("experience");
    if (experience.empty()) root.Fail("experience", "at least one experience pickup is needed");
    for (const ContentNode& e : experience) {
        PickupLook look = ReadLook(e, {"Amount"});
        // Has to come before RegisterPickup, which takes the look by move and would leave no
        // dependable name to check.
        CheckUnique(e, look.name, names);
        int amount = e.Int("Amount", 1, 1, 1000000);
        // `amount` is captured by value, so each experience template keeps its own number after
        // the loop moves on.
        RegisterPickup(std::move(look),
                       [amount](GameObject& o) { o.AddComponent<ExpDrop>().Amount = amount; });
    }
    ContentNode heart = root.Object("heart");
    PickupLook heartLook = ReadLook(heart, {});
    CheckUnique(heart, heartLook.name, names);
    RegisterPickup(std::move(heartLook), [](GameObject& o) { o.AddComponent<HeartDrop>(); });
    ContentNode skill = root.Object("skillPoint");
    PickupLook skillLook = ReadLook(skill, {});
    CheckUnique(skill, skillLook.name, names);
    RegisterPickup(std::move(skillLook), [](GameObject& o) { o.AddComponent<SkillPointDrop>(); });
    // Comes last because the possible drops may name the pickups registered above, and LoadVase
    // looks them up immediately.
    LoadVase(root.Object("vase"));
}

}  // namespace orvo
