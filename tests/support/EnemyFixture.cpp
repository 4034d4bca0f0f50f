/*
 * Stocks the combat scene with poolable enemies, their drops and a floor to walk on.
 * CombatTest::SetUp calls AddTemplates before it loads the screen, so the templates and the floor
 * builder are in place by then; the navigation mesh is built only after the load. Tests then pull
 * enemies with Spawn and strike them with PlayerHitbox.
 */
#include "support/EnemyFixture.h"

#include "Scripts/Enemies/Boss.h"
#include "Scripts/Enemies/RoamingEnemy.h"
#include "Scripts/Enemies/StationaryEnemy.h"
#include "Scripts/Enemies/TurretEnemy.h"
#include "Scripts/Entity/CombatTags.h"
#include "Scripts/HeartDrop.h"
#include "Scripts/Misc/ExpDrop.h"
#include "Scripts/NavMeshEnemy.h"
#include "Scripts/Vase.h"
#include "platform/animation/Animator.h"
#include "platform/core/TemplateLibrary.h"
#include "platform/core/Time.h"
#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/NavMeshWalkable.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/MeshRenderer.h"

namespace orvo::test {

// Notes where the attacker faced and when, instead of attacking. The pooled turrets share one
// attack object, so their shots end up in a single list in firing order.
void RecordingAttack::Execute(Entity& e) const {
    shots.push_back({e.FacingPos, e.FacingRot, Time::time()});
}

namespace {

// The parts every test enemy shares; `kind` adds the enemy component and returns it.
template <class Kind>
Template EnemyTemplate(const char* name, std::function<void(GameObject&, Kind&)> extra = {}) {
    Template t;
    t.name = name;
    // `extra` is captured by value because the build step runs after this function has returned.
    t.build = [extra](GameObject& o) {
        Entity& entity = o.AddComponent<Entity>();
        entity.Type = EntityType::Enemy;
        entity.stats.MaxHP = 10.0f;
        entity.stats.CurrentHP = 10.0f;
        entity.stats.BaseDamage = 3.0f;
        GameObject& model = CreateGameObject("Model", &o.transform());
        MeshRenderer& flash = model.AddComponent<MeshRenderer>(PrimitiveMesh::Sphere);
        GameObject& contact = CreateGameObject("Contact", &o.transform());
        contact.tag = std::string(CombatTags::HitboxEnemy);
        BoxCollider& trigger = contact.AddComponent<BoxCollider>();
        trigger.isTrigger = true;
        EntityHitbox& hitbox = contact.AddComponent<EntityHitbox>(&trigger);
        // The hitbox sits on a child object, so it is told which entity it belongs to.
        hitbox.entity = Ref<Entity>(entity);
        Kind& kind = o.AddComponent<Kind>();
        kind.HPOverTime = 2.0f;
        kind.rend = Ref<MeshRenderer>(flash);
        kind.Model = Ref<GameObject>(model);
        kind.hitbox = Ref<GameObject>(contact);
        // Looked up when an enemy is built, not when its template is made, so "Exp" must be
        // registered by then.
        kind.EXPDrop = TemplateLibrary::Find("Exp");
        // Runs last so that it can override the shared settings and use parts such as kind.Model,
        // which the turret's step needs.
        if (extra) extra(o, kind);
    };
    return t;
}

}  // namespace

void EnemyTest::AddTemplates() {
    Template exp;
    exp.name = "Exp";
    exp.build = [](GameObject& o) {
        SphereCollider& c = o.AddComponent<SphereCollider>();
        c.isTrigger = true;
        c.radius = 0.3f;
        o.AddComponent<ExpDrop>();
    };
    AddPooled(std::move(exp), 8);
    Template heart;
    heart.name = "Heart";
    heart.build = [](GameObject& o) { o.AddComponent<HeartDrop>(); };
    const Template& heartTemplate = AddPooled(std::move(heart), 2);
    Template vase;
    vase.name = "Vase";
    // The capture binds to the template that AddPooled returned, not to the local name, so it
    // stays usable after this method ends for as long as that template lives.
    vase.build = [&heartTemplate](GameObject& o) {
        Vase& v = o.AddComponent<Vase>();
        v.PossibleDrops = {TemplateLibrary::Find("Exp"), &heartTemplate};
    };
    AddPooled(std::move(vase), 2);

    AddPooled(EnemyTemplate<RoamingEnemy>("Walker",
                                          [](GameObject&, RoamingEnemy& r) { r.MoveSpeed = 2.0f; }),
              6);
    AddPooled(EnemyTemplate<NavMeshEnemy>("Chaser",
                                          [](GameObject& o, NavMeshEnemy& n) {
                                              n.MoveSpeed = 3.0f;
                                              o.AddComponent<NavMeshAgent>().radius = 0.3f;
                                          }),
              4);
    AddPooled(EnemyTemplate<StationaryEnemy>("Post"), 6);
    // A local copy of the pointer lets the build step capture it without capturing the fixture;
    // the attack itself is a fixture member and must outlive the turrets.
    RecordingAttack* attack = &turretAttack;
    attack->Cooldown = 3.0f;
    AddPooled(EnemyTemplate<TurretEnemy>("Gunner",
                                         [attack](GameObject& o, TurretEnemy& t) {
                                             t.Range = 8.0f;
                                             t.ModeOfAttack = attack;
                                             // The offset hangs under the model rather than the
                                             // enemy's root, so it moves and turns with the model:
                                             // one unit up and one along its local z axis.
                                             GameObject& offset =
                                                 CreateGameObject("Offset", &t.Model->transform());
                                             offset.transform().SetLocalPosition({0, 1, 1});
                                             t.AttackOffset = Ref<GameObject>(offset);
                                             t.anim =
                                                 Ref<Animator>(t.Model->AddComponent<Animator>());
                                             (void)o;
                                         }),
              2);
    AddPooled(EnemyTemplate<StationaryEnemy>("Lord",
                                             [](GameObject& o, StationaryEnemy& s) {
                                                 s.isBoss = true;
                                                 o.AddComponent<Boss>();
                                             }),
              1);

    // Stored as a step rather than run here, since the screen is not loaded yet. The box is 1 high
    // and centred at y = -0.5, which puts its top at y = 0; it reaches from -30 to 30 in x and z.
    gameplayBuilder_ = [this] {
        GameObject& f = CreateGameObject("Floor");
        f.transform().SetPosition({0, -0.5f, 0});
        f.AddComponent<BoxCollider>().size = {60, 1, 60};
        f.AddComponent<NavMeshWalkable>();
        floor_ = &f;
    };
}

void EnemyTest::SetUp() {
    CombatTest::SetUp();
    // Has to follow the base SetUp, which loads the screen holding the walkable floor.
    NavMesh::BuildFromScene();
}

void EnemyTest::ReloadAtLoop(int loops) {
    // Set before the load so that whatever the screen creates already sees the new loop count.
    game().Loops = loops;
    LoadGameplay();
    NavMesh::BuildFromScene();
    // Repeats the base setup's step: the player's entity and PlayerData must refer to the same new
    // body. The templates are not added again, and the debug lines are kept.
    GameObject& body = CreateGameObject("PlayerBody");
    player().EntityObject = Ref<GameObject>(body);
    playerData().PlayerObject = Ref<GameObject>(body);
}

GameObject& EnemyTest::Spawn(std::string_view name, Vector3 at) {
    GameObject* o = pool().PullObject(name);
    EXPECT_NE(o, nullptr) << "no free " << name;
    // The object is placed only after the pool has handed it out, so code that runs during the
    // pull still sees its former position.
    o->transform().SetPosition(at);
    return *o;
}

std::vector<GameObject*> EnemyTest::Active(std::string_view name) {
    std::vector<GameObject*> out;
    for (auto& o : Engine::Get().objects()) {
        // Objects waiting for destruction can still be in the engine's list and are left out, as
        // are inactive ones.
        if (o->name == name && o->activeInHierarchy() && !o->isPendingDestroy())
            out.push_back(o.get());
    }
    return out;
}

EntityHitbox& EnemyTest::PlayerHitbox(Vector3 at) {
    GameObject& o = CreateGameObject("Swing");
    o.tag = std::string(CombatTags::HitboxPlayer);
    o.transform().SetPosition(at);
    // AddTrigger's default size applies here, and the trigger must exist first because the hitbox
    // is constructed with it. Each call makes another "Swing" object, with the player's entity as
    // its owner.
    EntityHitbox& hitbox = o.AddComponent<EntityHitbox>(&AddTrigger(o));
    hitbox.entity = Ref<Entity>(player());
    return hitbox;
}

}  // namespace orvo::test
