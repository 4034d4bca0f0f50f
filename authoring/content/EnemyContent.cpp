/*
 * Loads attacks, enemies and the spawn table from one authored tree into the content library, and
 * later fills an EnemySpawner from that table. Data flows in two stages: the Read functions check
 * the tree and fill plain structs, and the Add and Build functions turn those structs into
 * components when a template's callback runs. Load must keep its order, because enemies look up
 * attacks by name and the spawn table looks up enemies through the roster. Pooled pickups must be
 * in the library before Load, since enemies refer to them by name. The structs hold plain pointers
 * to attacks and templates that the library stores.
 */
#include "authoring/content/EnemyContent.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Scripts/Enemies/Boss.h"
#include "Scripts/Enemies/RoamingEnemy.h"
#include "Scripts/Enemies/StationaryEnemy.h"
#include "Scripts/Enemies/StrikeCaster.h"
#include "Scripts/Enemies/TelegraphedStrike.h"
#include "Scripts/Enemies/TurretEnemy.h"
#include "Scripts/Entity/CombatTags.h"
#include "Scripts/Entity/Entity.h"
#include "Scripts/Entity/EntityAttack/AttackWithObject.h"
#include "Scripts/Entity/EntityHitbox.h"
#include "Scripts/Misc/BossEntrance.h"
#include "Scripts/Misc/DeathBurstOnDeath.h"
#include "Scripts/Misc/EnemySpawner.h"
#include "Scripts/Misc/FreezeVelocity.h"
#include "Scripts/NavMeshEnemy.h"
#include "authoring/content/ContentLibrary.h"
#include "authoring/content/EnemyLayers.h"
#include "authoring/content/EntityStatsContent.h"
#include "authoring/content/PooledObjectContent.h"
#include "authoring/content/PrimitiveModel.h"
#include "platform/animation/Animator.h"
#include "platform/core/Engine.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

namespace orvo {

namespace {

constexpr int kMaxPoolCount = 10000;

// The order must match the list of names given to Choice in ReadEnemy, which casts the chosen
// position to this type.
enum class Kind { Roaming, NavMesh, Stationary, Turret };

// The physical shape of an enemy. The height counts for a capsule alone: for a sphere it is not
// read from the content and keeps its default, so code that needs a sphere's height must use twice
// the radius.
struct BodyData {
    bool capsule = true;
    float radius = 0.5f;
    float height = 2.0f;
    bool kinematic = false;
    // Against the player's 1: light enemies barely push the player, the boss shoves it.
    float mass = 0.25f;
};

// Size and steering for navigation enemies. ReadAgent replaces the radius and height defaults here
// with the body's own measures, so they take effect just for the other kinds, which get no agent.
struct AgentData {
    float radius = 0.5f;
    float height = 2.0f;
    float acceleration = 12.0f;
    float angularSpeed = 360.0f;
};

struct TurretData {
    // Not owned; the library holds the attack. Null when the authored name did not resolve.
    const EntityAttack* attack = nullptr;
    float Range = 20.0f;
    Vector3 attackOffset{0.0f, 1.0f, 0.8f};
};

// One enemy as authored. ReadEnemy fills it once, and after that the copies built from the
// template share it as constant data, so state that changes during play belongs in components.
struct EnemyData {
    std::string name;
    Kind kind = Kind::Roaming;
    int poolCount = 0;
    bool isBoss = false;
    EntityStats stats;
    float HPOverTime = 0.0f;
    float CullRange = 20.0f;
    const Template* EXPDrop = nullptr;
    float MoveSpeed = 1.0f;
    BodyData body;
    HitboxDesign contact;
    std::vector<PrimitivePart> model;
    // An index into `model`, later used on the renderer list that PrimitiveModel::Build fills, so
    // the two must run in the same order.
    size_t flashPart = 0;
    AgentData agent;
    TurretData turret;
    // Empty when the enemy has no "strike" object, and then no StrikeCaster is added.
    std::optional<StrikeCasterValues> strike;
    // The death burst's colour and size; the colour defaults to the first part's.
    Color burstColor = Color::white();
    float burstSize = 1.0f;
};

// ---- attacks -------------------------------------------------------------------------------

struct TelegraphData {
    float Delay = 1.0f;
    std::vector<PrimitivePart> warning;
    std::vector<PrimitivePart> blast;
};

// Adds the warning and blast children and the strike component to an attack object.
void AddTelegraph(GameObject& o, const TelegraphData& t) {
    GameObject& warning = CreateGameObject("Warning", &o.transform());
    PrimitiveModel::Build(warning, t.warning);
    GameObject& blast = CreateGameObject("Blast", &o.transform());
    PrimitiveModel::Build(blast, t.blast);
    TelegraphedStrike& strike = o.AddComponent<TelegraphedStrike>();
    strike.Delay = t.Delay;
    // Takes the collider already on the attack object, so the hitbox must be there before this
    // runs. LoadAttack reports an attack object without one.
    strike.DamageVolume = Ref<Collider>(o.GetComponent<Collider>());
    strike.Warning = Ref<GameObject>(warning);
    strike.Blast = Ref<GameObject>(blast);
}

// Reads one attack: first its projectile or strike object, then the optional telegraph, then the
// attack that uses the registered template. The telegraph is read before registering because it is
// built in the object's extra step.
void LoadAttack(const ContentNode& a) {
    a.ExpectOnly({"name", "Cooldown", "object", "telegraph"});
    ContentLibrary& library = ContentLibrary::Get();
    std::string name = a.String("name");
    if (library.FindAttack(name))
        a.Fail("name", "another attack already has the name '" + name + "'");
    PooledObjectDesign pooled = PooledObjectContent::Read(a.Object("object"));
    if (!pooled.hitbox) a.Fail("object", "an attack object needs a hitbox to deal damage");
    std::optional<TelegraphData> telegraph;
    if (a.Has("telegraph")) {
        ContentNode t = a.Object("telegraph");
        t.ExpectOnly({"Delay", "warning", "blast"});
        TelegraphData authored;
        authored.Delay = t.Float("Delay", {}, 0.0f, 30.0f);
        authored.warning = PrimitiveModel::Read(t, "warning");
        authored.blast = PrimitiveModel::Read(t, "blast");
        if (authored.warning.empty()) t.Fail("warning", "a telegraph needs a visible warning");
        // Equal values are reported too: a lifetime of 1.5 with a Delay of 1.5 would end the
        // object at the moment of the strike, while a Delay of 1.0 leaves half a second for the
        // blast.
        if (pooled.lifetime <= authored.Delay)
            t.Fail("Delay",
                   "must be shorter than the object's lifetime, or the strike never lands");
        telegraph = std::move(authored);
    }
    // The callback holds its own copy of the telegraph, since it runs after this function has
    // returned. It sets the enemy hitbox layer on plain and telegraphed attack objects alike.
    pooled.extra = [telegraph](GameObject& o) {
        EnemyLayers::Configure();
        o.layer = EnemyLayers::kEnemyHitbox;
        if (telegraph) AddTelegraph(o, *telegraph);
    };
    const Template& object = PooledObjectContent::Register(std::move(pooled));
    // The attack keeps the address of the registered template, so the library must not move or
    // drop that template while the attack exists.
    auto attack = std::make_unique<AttackWithObject>(&object);
    attack->Cooldown = a.Float("Cooldown", 1.0f, 0.0f);
    library.AddAttack(std::move(name), std::move(attack));
}

// ---- enemies -------------------------------------------------------------------------------

const EntityAttack* ReadAttackName(const ContentNode& n, std::string_view key) {
    std::string name = n.String(key);
    const EntityAttack* attack = ContentLibrary::Get().FindAttack(name);
    // An empty name adds no failure of its own. The result can be null, so users of the pointer
    // must allow for an attack that did not resolve.
    if (!attack && !name.empty()) n.Fail(key, "no attack named '" + name + "'");
    return attack;
}

BodyData ReadBody(const ContentNode& n) {
    n.ExpectOnly({"shape", "radius", "height", "kinematic", "mass"});
    BodyData b;
    b.capsule = n.Choice("shape", {"Sphere", "Capsule"}, 1) == 1;
    b.radius = n.Float("radius", {}, 0.05f, 20.0f);
    if (b.capsule) {
        b.height = n.Float("height", {}, 0.1f, 40.0f);
        // A capsule's height includes its two round ends: with radius 0.5 it must be at least 1.0,
        // at which point the shape is a sphere.
        if (b.height < 2.0f * b.radius) n.Fail("height", "must be at least twice the radius");
    }
    b.kinematic = n.Bool("kinematic", false);
    b.mass = n.Float("mass", b.mass, 0.001f, 1000.0f);
    return b;
}

AgentData ReadAgent(const ContentNode& n, const BodyData& body) {
    n.ExpectOnly({"radius", "height", "acceleration", "angularSpeed"});
    AgentData a;
    a.radius = n.Float("radius", body.radius, 0.05f, 20.0f);
    // Follows the body unless authored otherwise: a sphere of radius 0.6 gives an agent height of
    // 1.2, because the body's own height field means nothing for a sphere.
    a.height = n.Float("height", body.capsule ? body.height : 2.0f * body.radius, 0.1f, 40.0f);
    a.acceleration = n.Float("acceleration", a.acceleration, 0.1f, 1000.0f);
    a.angularSpeed = n.Float("angularSpeed", a.angularSpeed, 1.0f, 10000.0f);
    return a;
}

// Only the look of the death: it changes nothing about the enemy.
void ReadBurst(const ContentNode& n, EnemyData& e) {
    // Needs e.model to be filled already. The alpha is then forced to 1, so a see-through first
    // part still gives an opaque default burst; an authored colour keeps its own alpha.
    Color fallback = e.model.empty() ? Color::white() : e.model.front().color;
    fallback.a = 1.0f;
    ContentNode b = n.Object("burst", true);
    b.ExpectOnly({"color", "size"});
    e.burstColor = b.ColorValue("color", fallback);
    e.burstSize = b.Float("size", 1.0f, 0.1f, 10.0f);
}

// Reads one enemy and checks the rules that span several keys. Order matters in two places: the
// body comes before the agent, which borrows its size, and the model comes before the flash part
// and the burst, which look into it. Keys that belong to another kind are reported rather than
// ignored.
EnemyData ReadEnemy(const ContentNode& n) {
    n.ExpectOnly({"name", "kind", "poolCount", "isBoss", "Entity", "HPOverTime", "CullRange",
                  "EXPDrop", "MoveSpeed", "body", "contact", "model", "flash", "agent", "turret",
                  "strike", "burst"});
    EnemyData e;
    e.name = n.String("name");
    e.kind = static_cast<Kind>(n.Choice("kind", {"Roaming", "NavMesh", "Stationary", "Turret"}));
    e.poolCount = n.Int("poolCount", {}, 0, kMaxPoolCount);
    e.isBoss = n.Bool("isBoss", false);
    e.stats = ReadEntityStats(n.Object("Entity"));
    // The negated comparison also catches NaN, which a plain "<= 0" test would let through.
    if (!(e.stats.MaxHP > 0.0f)) n.Fail("Entity", "MaxHP must be above 0");
    e.HPOverTime = n.Float("HPOverTime", 0.0f, 0.0f);
    e.CullRange = n.Float("CullRange", 20.0f, 1.0f);
    if (n.Has("EXPDrop")) {
        std::string drop = n.String("EXPDrop");
        // Looks the pickup up in the pool, so it must have been registered before this enemy is
        // read. A missing one leaves the pointer null.
        const ContentLibrary::PoolEntry* found = ContentLibrary::Get().FindPooled(drop);
        if (!found) n.Fail("EXPDrop", "no pooled pickup named '" + drop + "' (pickups.json)");
        e.EXPDrop = found ? found->templ : nullptr;
    }
    bool walks = e.kind == Kind::Roaming || e.kind == Kind::NavMesh;
    if (walks) {
        e.MoveSpeed = n.Float("MoveSpeed", {}, 0.0f, 100.0f);
    } else if (n.Has("MoveSpeed")) {
        n.Fail("MoveSpeed", "only roaming and navigation enemies move");
    }
    e.body = ReadBody(n.Object("body"));
    ContentNode contact = n.Object("contact");
    e.contact = PooledObjectContent::ReadHitbox(contact);
    // A hit limit would hand the contact child to the pool, which knows no such template.
    if (e.contact.hits != 0) contact.Fail("hits", "a contact hitbox has no hit limit (0)");
    e.model = PrimitiveModel::Read(n, "model");
    if (e.model.empty()) n.Fail("model", "an enemy needs at least one visible part");
    std::string flash = n.String("flash");
    bool found = false;
    // Stops at the first part with the name, so if two parts share it the later one is not
    // considered.
    for (size_t i = 0; i < e.model.size() && !found; ++i) {
        if (e.model[i].name != flash) continue;
        found = true;
        e.flashPart = i;
        // The flash ends by painting the part white; any other colour would be lost at the
        // first hit.
        if (!(e.model[i].color == Color::white()))
            n.Fail("flash",
                   "the part '" + flash + "' must be white (1, 1, 1, 1): the flash ends white");
    }
    if (!found) n.Fail("flash", "no model part named '" + flash + "'");
    ReadBurst(n, e);

    if (e.kind == Kind::NavMesh) {
        e.agent = ReadAgent(n.Object("agent", true), e.body);
    } else if (n.Has("agent")) {
        n.Fail("agent", "only navigation enemies carry an agent");
    }
    if (e.kind == Kind::Turret) {
        ContentNode t = n.Object("turret");
        t.ExpectOnly({"attack", "Range", "attackOffset"});
        e.turret.attack = ReadAttackName(t, "attack");
        e.turret.Range = t.Float("Range", 20.0f, 0.1f);
        e.turret.attackOffset = t.Vector3Value("attackOffset", e.turret.attackOffset);
    } else if (n.Has("turret")) {
        n.Fail("turret", "only turret enemies fire turret attacks");
    }
    // Open to every kind, unlike "agent" and "turret": a roaming enemy or a boss may also cast
    // strikes.
    if (n.Has("strike")) {
        ContentNode s = n.Object("strike");
        s.ExpectOnly({"attack", "Interval", "Range"});
        StrikeCasterValues strike;
        strike.Attack = ReadAttackName(s, "attack");
        strike.Interval = s.Float("Interval", {}, 0.1f);
        strike.Range = s.Float("Range", strike.Range, 0.1f);
        e.strike = strike;
    }
    return e;
}

// Places the collider so that it stands on the object's origin: a capsule of height 2 is centred
// at 1 and spans 0 to 2, and a sphere of radius 0.5 is centred at 0.5 and spans 0 to 1. The agent
// and model therefore share a ground-level origin.
void AddBody(GameObject& o, const BodyData& b) {
    Rigidbody& body = o.AddComponent<Rigidbody>();
    body.isKinematic = b.kinematic;
    body.mass = b.mass;
    if (b.capsule) {
        CapsuleCollider& c = o.AddComponent<CapsuleCollider>();
        c.radius = b.radius;
        c.height = b.height;
        c.center = {0.0f, b.height * 0.5f, 0.0f};
    } else {
        SphereCollider& c = o.AddComponent<SphereCollider>();
        c.radius = b.radius;
        c.center = {0.0f, b.radius, 0.0f};
    }
    o.AddComponent<FreezeVelocity>();
}

// The contact-damage child. Its own kinematic body keeps its trigger contacts from also
// reaching the enemy's object, where a player hitbox would otherwise count as two hits.
GameObject& AddContact(GameObject& o, const HitboxDesign& authored, Entity& owner) {
    GameObject& contact = CreateGameObject("Contact", &o.transform());
    contact.layer = EnemyLayers::kEnemyHitbox;
    contact.tag = std::string(CombatTags::HitboxEnemy);
    contact.AddComponent<Rigidbody>().isKinematic = true;
    // The trigger comes first because EntityHitbox is given a pointer to it.
    Collider& trigger = PooledObjectContent::AddTrigger(contact, authored);
    EntityHitbox& hitbox = contact.AddComponent<EntityHitbox>(&trigger);
    // Links the child back to the enemy's Entity, which sits on the parent object and so cannot be
    // found on this one.
    hitbox.entity = Ref<Entity>(owner);
    hitbox.DamageModifier = authored.DamageModifier;
    hitbox.flickerrate = authored.flickerrate;
    // Off until the warm-up is over; the enemy's first tick decides.
    contact.SetActive(false);
    return contact;
}

// Adds the component that matches the kind and sets the values specific to it. It returns the
// common Enemy base, on which BuildEnemy then sets the fields that the kinds share.
Enemy& AddKind(GameObject& o, const EnemyData& s, GameObject& model) {
    switch (s.kind) {
        case Kind::Roaming: {
            RoamingEnemy& r = o.AddComponent<RoamingEnemy>();
            r.MoveSpeed = s.MoveSpeed;
            return r;
        }
        case Kind::NavMesh: {
            NavMeshEnemy& n = o.AddComponent<NavMeshEnemy>();
            n.MoveSpeed = s.MoveSpeed;
            return n;
        }
        case Kind::Stationary:
            return o.AddComponent<StationaryEnemy>();
        case Kind::Turret: {
            TurretEnemy& t = o.AddComponent<TurretEnemy>();
            t.ModeOfAttack = s.turret.attack;
            t.Range = s.turret.Range;
            // Hangs under the model rather than the enemy's root, so the firing point turns with
            // the model. With the default offset it lies 1 up and 0.8 forward in the model's
            // space.
            GameObject& offset = CreateGameObject("AttackOffset", &model.transform());
            offset.transform().SetLocalPosition(s.turret.attackOffset);
            t.AttackOffset = Ref<GameObject>(offset);
            Animator& anim = model.AddComponent<Animator>();
            anim.ResetTrigger("Attack");  // creates the parameter now, not at the first shot
            t.anim = Ref<Animator>(anim);
            return t;
        }
    }
    // Reached just for a value outside the four kinds; it gives the function a result on that
    // path.
    return o.AddComponent<StationaryEnemy>();
}

// Assembles one copy of an enemy from its shared data. The Entity comes before the contact child,
// which refers to it, and the model and contact come before the Enemy component's fields that
// point at them. The object is changed but `s` is not, so the same data serves the next copy.
void BuildEnemy(GameObject& o, const EnemyData& s) {
    EnemyLayers::Configure();
    o.layer = EnemyLayers::kEnemy;
    Entity& entity = o.AddComponent<Entity>();
    entity.Type = EntityType::Enemy;
    entity.stats = s.stats;
    AddBody(o, s.body);

    GameObject& model = CreateGameObject("Model", &o.transform());
    std::vector<Ref<MeshRenderer>> renderers;
    PrimitiveModel::Build(model, s.model, &renderers);
    GameObject& contact = AddContact(o, s.contact, entity);

    // The kind before the agent: its activation switches the agent off before the agent would
    // place itself at the pool's waiting spot.
    Enemy& enemy = AddKind(o, s, model);
    enemy.isBoss = s.isBoss;
    enemy.HPOverTime = s.HPOverTime;
    enemy.CullRange = s.CullRange;
    enemy.EXPDrop = s.EXPDrop;
    enemy.Model = Ref<GameObject>(model);
    // Guards against a renderer list shorter than the model; `rend` then keeps its default.
    if (s.flashPart < renderers.size()) enemy.rend = renderers[s.flashPart];
    enemy.hitbox = Ref<GameObject>(contact);
    if (s.kind == Kind::NavMesh) {
        NavMeshAgent& agent = o.AddComponent<NavMeshAgent>();
        agent.radius = s.agent.radius;
        agent.height = s.agent.height;
        agent.acceleration = s.agent.acceleration;
        agent.angularSpeed = s.agent.angularSpeed;
        // The agent gets the same speed as the NavMeshEnemy, so a change to one must be made to
        // the other.
        agent.speed = s.MoveSpeed;
    }
    if (s.isBoss) {
        o.AddComponent<Boss>();
        o.AddComponent<BossEntrance>();
    }
    DeathBurstOnDeath& burst = o.AddComponent<DeathBurstOnDeath>();
    burst.BurstColor = s.burstColor;
    burst.Size = s.burstSize;
    if (s.strike) {
        StrikeCaster& caster = o.AddComponent<StrikeCaster>();
        // Assigns through the base type, so just the authored values are copied and the rest of
        // the StrikeCaster keeps its initial state.
        static_cast<StrikeCasterValues&>(caster) = *s.strike;
    }
}

// ---- spawn table ---------------------------------------------------------------------------

struct Roster {
    // Four parallel lists: index i describes the same enemy in each, so an entry must be added to
    // all of them together, as Load does.
    std::vector<std::string> names;
    std::vector<const Template*> templates;
    std::vector<bool> bosses;
    std::vector<int> counts;

    // Gives -1 for an unknown name, so check the result before using it as an index. Load reports
    // duplicates, which would otherwise resolve to the first entry.
    int IndexOf(std::string_view name) const {
        for (size_t i = 0; i < names.size(); ++i) {
            if (names[i] == name) return static_cast<int>(i);
        }
        return -1;
    }
};

// The template named by `key`, which must be an enemy of this file that the pool holds.
const Template* ReadRosterName(const ContentNode& n, std::string_view key, const Roster& roster) {
    std::string name = n.String(key);
    int i = roster.IndexOf(name);
    if (i < 0) {
        if (!name.empty()) n.Fail(key, "no enemy named '" + name + "' in the roster");
        return nullptr;
    }
    // An enemy with poolCount 0 is a valid roster entry, but the spawn table may not name it, as
    // there would be no copy to hand out.
    if (roster.counts[i] <= 0) {
        n.Fail(key, "the pool holds no copy of '" + name + "' (poolCount 0)");
        return nullptr;
    }
    return roster.templates[i];
}

void LoadSpawnTable(const ContentNode& n, const Roster& roster) {
    n.ExpectOnly({"StartRate", "BossEnemy", "EnemyTypes"});
    ContentLibrary::SpawnTable table;
    table.StartRate = n.Float("StartRate", 1.25f, 0.05f, 600.0f);
    table.BossEnemy = ReadRosterName(n, "BossEnemy", roster);
    // Reads the name a second time because ReadRosterName returns a template and not its index.
    // The index may be -1, and the test of table.BossEnemy below keeps it from being used then: a
    // template is found just when the name is in the roster.
    int boss = roster.IndexOf(n.String("BossEnemy", std::string()));
    if (table.BossEnemy && !roster.bosses[boss])
        n.Fail("BossEnemy", "the boss template must have \"isBoss\": true");
    std::vector<ContentNode> entries = n.Array("EnemyTypes");
    if (entries.empty()) n.Fail("EnemyTypes", "the spawn table needs at least one entry");
    for (const ContentNode& e : entries) {
        e.ExpectOnly({"EnemyObject", "Weight", "WeightOverTimeInMinutes", "IntroduceTime",
                      "PhaseOutTime", "PhaseOutModifier"});
        EnemySpawnData d;
        d.EnemyObject = ReadRosterName(e, "EnemyObject", roster);
        int index = roster.IndexOf(e.String("EnemyObject", std::string()));
        // The mirror of the boss check above: the boss entry must be a boss, and a wave entry must
        // not be one. The null test again protects the index.
        if (d.EnemyObject && roster.bosses[index])
            e.Fail("EnemyObject", "the boss joins at twenty minutes; it is not drawn in waves");
        d.Weight = e.Float("Weight");
        d.WeightOverTimeInMinutes = e.Float("WeightOverTimeInMinutes", 5.0f);
        // The two times and the phase-out modifier get a lower limit of 0. An entry that sets
        // neither time has 0 for both.
        d.IntroduceTime = e.Float("IntroduceTime", 0.0f, 0.0f);
        d.PhaseOutTime = e.Float("PhaseOutTime", 0.0f, 0.0f);
        d.PhaseOutModifier = e.Float("PhaseOutModifier", 1.0f, 0.0f);
        table.EnemyTypes.push_back(d);
    }
    // Replaces the whole table in one step after the entries are read, so loading again does not
    // append to the earlier one.
    ContentLibrary::Get().spawnTable = std::move(table);
}

}  // namespace

void EnemyContent::Load(const ContentNode& root) {
    root.ExpectOnly({"attacks", "enemies", "spawner"});
    // Attacks go first, so that turret and strike names can be resolved while the enemies are
    // read.
    for (const ContentNode& a : root.Array("attacks", true)) LoadAttack(a);

    Roster roster;
    std::vector<ContentNode> enemies = root.Array("enemies");
    if (enemies.empty()) root.Fail("enemies", "the roster needs at least one enemy");
    ContentLibrary& library = ContentLibrary::Get();
    for (const ContentNode& n : enemies) {
        // Held by shared pointer so that copies of the build callback share one EnemyData instead
        // of duplicating its model parts, and the data lives as long as a callback needs it.
        auto authored = std::make_shared<const EnemyData>(ReadEnemy(n));
        // The library check also covers pooled objects that are not enemies, such as pickups and
        // the attack objects registered just above.
        if (roster.IndexOf(authored->name) >= 0 || library.FindPooled(authored->name))
            n.Fail("name", "another pooled template already has the name '" + authored->name + "'");
        Template t;
        t.name = authored->name;
        t.build = [authored](GameObject& o) { BuildEnemy(o, *authored); };
        const Template& stored = library.AddPooledTemplate(std::move(t), authored->poolCount);
        roster.names.push_back(authored->name);
        // Keeps the address of the stored template, not of the local `t`, which has been moved
        // from. The spawn table hands this address on to the spawner, so stored templates must
        // stay in place.
        roster.templates.push_back(&stored);
        roster.bosses.push_back(authored->isBoss);
        roster.counts.push_back(authored->poolCount);
    }
    LoadSpawnTable(root.Object("spawner"), roster);
}

// Takes the table as it stands at the time of the call, so Load must have run before. Before that,
// the spawner gets whatever the library's spawn table starts with.
EnemySpawner& EnemyContent::AddSpawner(GameObject& parent) {
    const ContentLibrary::SpawnTable& table = ContentLibrary::Get().spawnTable;
    EnemySpawner& spawner = parent.AddComponent<EnemySpawner>();
    spawner.EnemyTypes = table.EnemyTypes;
    spawner.BossEnemy = table.BossEnemy;
    spawner.StartRate = table.StartRate;
    return spawner;
}

}  // namespace orvo
