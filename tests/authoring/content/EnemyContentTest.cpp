/*
 * Checks the enemy roster, the spawn table and the vase as the content loader builds them.
 * Templates come from the pool entries in ContentLibrary and are instantiated, so that the wiring
 * between components can be followed on live objects. The spawn mix is tested by replaying twenty
 * minutes of waves on a copy of the table, without running a scene. The remaining tests cover the
 * spawner's own copy of the table and the messages for damaged files.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "Scripts/Enemies/Boss.h"
#include "Scripts/Enemies/Enemy.h"
#include "Scripts/Enemies/RoamingEnemy.h"
#include "Scripts/Enemies/StationaryEnemy.h"
#include "Scripts/Enemies/TurretEnemy.h"
#include "Scripts/Entity/Entity.h"
#include "Scripts/Entity/EntityHitbox.h"
#include "Scripts/Misc/EnemySpawner.h"
#include "Scripts/Misc/FreezeVelocity.h"
#include "Scripts/NavMeshEnemy.h"
#include "Scripts/Vase.h"
#include "authoring/content/ContentLibrary.h"
#include "authoring/content/EnemyContent.h"
#include "authoring/content/GameContent.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "support/ContentCopyFixture.h"

namespace orvo::test {
namespace {

// The shipped enemy and pickup content, and a private copy of the content folder to damage.
class EnemyContentTest : public ContentCopyTest {
  protected:
    // A copy of every pooled enemy template, keyed by name.
    static std::vector<GameObject*> BuildEnemies() {
        // Content must be loaded first, or the pool has no entries to walk. Copies of other pooled
        // things are destroyed at once; the enemies stay alive in the scene and are returned as
        // plain pointers in pool order.
        std::vector<GameObject*> out;
        for (const ContentLibrary::PoolEntry& e : ContentLibrary::Get().pool()) {
            GameObject& o = Instantiate(*e.templ);
            if (o.GetComponent<Enemy>()) {
                out.push_back(&o);
            } else {
                Destroy(o);
            }
        }
        return out;
    }
};

TEST_F(EnemyContentTest, TheRosterHasEveryKindAnEliteAndABossEachFullyBuilt) {
    GameContent::Load(GameContent::DefaultFolder());
    std::vector<GameObject*> enemies = BuildEnemies();
    ASSERT_GE(enemies.size(), 8u);
    // A set, so several enemies of one kind count once. The size check after the loop then needs
    // each of the four kinds to appear at least once.
    std::set<std::string> kinds;
    int bosses = 0, budget = 0;
    for (GameObject* o : enemies) {
        SCOPED_TRACE(o->name);
        Enemy& e = *o->GetComponent<Enemy>();
        if (dynamic_cast<RoamingEnemy*>(&e)) kinds.insert("roaming");
        if (dynamic_cast<NavMeshEnemy*>(&e)) {
            kinds.insert("navigation");
            EXPECT_NE(o->GetComponent<NavMeshAgent>(), nullptr);
        }
        if (dynamic_cast<StationaryEnemy*>(&e)) kinds.insert("stationary");
        if (auto* t = dynamic_cast<TurretEnemy*>(&e)) {
            kinds.insert("turret");
            EXPECT_NE(t->ModeOfAttack, nullptr);
            EXPECT_TRUE(t->AttackOffset);
        }
        ASSERT_TRUE(e.entity);
        EXPECT_EQ(e.entity->Type, EntityType::Enemy);
        // The entity must point back to the very object that carries it, not to the template it
        // was copied from.
        EXPECT_EQ(e.entity->EntityObject.get(), o);
        EXPECT_GT(e.StartingHP, 0.0f);
        EXPECT_TRUE(e.rend) << "hit flash renderer";
        // The loader holds the same rule: naming a part that is not white as the flash part is
        // refused, as the damaged cases below show.
        EXPECT_EQ(e.rend->material().color, Color::white());
        EXPECT_TRUE(e.Model);
        EXPECT_NE(e.EXPDrop, nullptr);
        // Solid on a non-kinematic body held by FreezeVelocity (stationary kinds may stand still).
        Rigidbody* body = o->GetComponent<Rigidbody>();
        ASSERT_NE(body, nullptr);
        EXPECT_NE(o->GetComponent<FreezeVelocity>(), nullptr);
        if (dynamic_cast<RoamingEnemy*>(&e) || dynamic_cast<NavMeshEnemy*>(&e)) {
            EXPECT_FALSE(body->isKinematic);
        }
        // One collider that is not a trigger is enough. Only components on the enemy itself are
        // looked at, so a solid collider on a child would not count.
        bool solid = false;
        for (auto& c : o->components()) {
            if (auto* col = dynamic_cast<Collider*>(c.get())) solid = solid || !col->isTrigger;
        }
        EXPECT_TRUE(solid);
        ASSERT_TRUE(e.hitbox);
        EntityHitbox* contact = e.hitbox->GetComponent<EntityHitbox>();
        ASSERT_NE(contact, nullptr);
        // The contact hitbox is a separate object, so it needs its own link to the same entity as
        // the enemy's body.
        EXPECT_EQ(contact->entity.get(), e.entity.get());
        EXPECT_EQ(e.hitbox->tag, "Hitbox_Enemy");
        EXPECT_EQ(e.isBoss, o->GetComponent<Boss>() != nullptr);
        bosses += e.isBoss;
        // The lookup by the copy's name relies on Instantiate keeping the template's name
        // unchanged. The boss is left out of the sum, so its copies cannot help to reach the
        // budget.
        if (!e.isBoss) budget += ContentLibrary::Get().FindPooled(o->name)->count;
    }
    EXPECT_EQ(kinds.size(), 4u);
    EXPECT_EQ(bosses, 1);
    EXPECT_GE(budget, 501) << "the pool never grows: it must fill the enemy budget";
    const ContentLibrary::SpawnTable& table = ContentLibrary::Get().spawnTable;
    ASSERT_NE(table.BossEnemy, nullptr);
    EXPECT_FLOAT_EQ(table.StartRate, 1.25f);
    // The vase is pooled but is not an enemy, so BuildEnemies dropped its copy and it is fetched
    // by name here.
    const ContentLibrary::PoolEntry* vase = ContentLibrary::Get().FindPooled("Vase");
    ASSERT_NE(vase, nullptr);
    GameObject& v = Instantiate(*vase->templ);
    EXPECT_NE(v.GetComponent<Vase>()->BreakSound, nullptr);
    EXPECT_FALSE(v.GetComponent<Vase>()->PossibleDrops.empty());
}

TEST_F(EnemyContentTest, TheMixShiftsEveryThreeMinutesOverTheLoop) {
    GameContent::Load(GameContent::DefaultFolder());
    // Taken by value: the loop below changes the weights, and the library's own table must keep
    // its starting state.
    std::vector<EnemySpawnData> table = ContentLibrary::Get().spawnTable.EnemyTypes;
    // Turns the current weights into each entry's chance of being drawn. Entries that cannot spawn
    // yet get 0 and are left out of the total: weights 3 and 1 beside one barred entry give 0.75,
    // 0.25 and 0. If nothing can spawn, the division is not reached. The table is captured by
    // reference, so each call sees the latest weights.
    auto shares = [&table] {
        std::vector<float> s;
        float total = 0.0f;
        for (const EnemySpawnData& d : table) total += d.CanSpawn() ? d.Weight : 0.0f;
        for (const EnemySpawnData& d : table) s.push_back(d.CanSpawn() ? d.Weight / total : 0.0f);
        return s;
    };
    std::vector<std::vector<float>> byWindow;
    float previous = 0.0f;
    for (int wave = 0; wave <= 960; ++wave) {  // 1.25 s apart, 20 minutes
        float now = static_cast<float>(wave) * 1.25f;
        // Passes the time since the last wave and the time now. Wave 0 passes zero for both, so
        // the first snapshot shows the mix at the start.
        for (EnemySpawnData& d : table) d.ApplyNewWeight(now - previous, now);
        previous = now;
        // 144 waves of 1.25 s make 180 s. Snapshots fall on waves 0, 144 and so on up to 864,
        // which gives seven of them, the last at minute 18.
        if (wave % 144 == 0) byWindow.push_back(shares());  // every 3 minutes
    }
    for (size_t w = 1; w < byWindow.size(); ++w) {
        float moved = 0.0f;
        for (size_t i = 0; i < table.size(); ++i)
            moved += std::fabs(byWindow[w][i] - byWindow[w - 1][i]);
        // A share gained by one entry is lost by others, so the sum counts each shift twice and is
        // halved. Going from 0.6 and 0.4 to 0.45 and 0.55 sums to 0.3, a shift of 0.15, which
        // passes the limit of 0.1.
        EXPECT_GE(moved * 0.5f, 0.1f) << "window ending at minute " << w * 3;
    }
    int drawnLate = 0;
    for (float s : byWindow.back()) drawnLate += s > 0.0f;
    EXPECT_GE(drawnLate, 5) << "late in the loop most of the roster is in the draw";
}

TEST_F(EnemyContentTest, AddSpawnerCarriesAFreshCopyOfTheTable) {
    GameContent::Load(GameContent::DefaultFolder());
    GameObject& screen = CreateGameObject("Director");
    EnemySpawner& a = EnemyContent::AddSpawner(screen);
    // Spoils the first spawner's table before the second is made. If both shared the library's
    // table, the 99 would show up in the second.
    a.EnemyTypes.front().Weight = 99.0f;
    EnemySpawner& b = EnemyContent::AddSpawner(CreateGameObject("Other"));
    EXPECT_NE(b.EnemyTypes.front().Weight, 99.0f);
    // The boss template, unlike the weights, is shared: the spawner points to the same object as
    // the library.
    EXPECT_EQ(b.BossEnemy, ContentLibrary::Get().spawnTable.BossEnemy);
    EXPECT_EQ(b.EnemyTypes.size(), ContentLibrary::Get().spawnTable.EnemyTypes.size());
}

TEST_F(EnemyContentTest, BrokenEnemyContentNamesTheFileTheFieldAndTheFault) {
    // A fault may be reported away from the text that was changed: a poolCount of 0 for Skitter is
    // named at the spawn entry that needs its copies. The "EnemyTypes" case closes the list at
    // once and moves the old entries under "Unused", which empties the table while the JSON stays
    // well-formed. "Brute" as BossEnemy is refused for lacking isBoss, a different fault from an
    // unknown name.
    const ContentDamage cases[] = {
        {"enemies.json", "\"Entity\": { \"MaxHP\": 10, \"BaseDamage\": 1.5 },", "",
         "content/enemies.json: enemies[0].Entity: missing"},
        {"enemies.json", "\"EnemyObject\": \"Skitter\"", "\"EnemyObject\": \"Skiter\"",
         "content/enemies.json: spawner.EnemyTypes[0].EnemyObject: no enemy named 'Skiter' in "
         "the roster"},
        {"enemies.json", "\"poolCount\": 220", "\"poolCount\": 0",
         "content/enemies.json: spawner.EnemyTypes[0].EnemyObject: the pool holds no copy of "
         "'Skitter' (poolCount 0)"},
        {"enemies.json", "\"EnemyTypes\": [", "\"EnemyTypes\": [], \"Unused\": [",
         "content/enemies.json: spawner.EnemyTypes: the spawn table needs at least one entry"},
        {"enemies.json", "\"BossEnemy\": \"Warlord\",", "",
         "content/enemies.json: spawner.BossEnemy: missing"},
        {"enemies.json", "\"BossEnemy\": \"Warlord\"", "\"BossEnemy\": \"Brute\"",
         "content/enemies.json: spawner.BossEnemy: the boss template must have \"isBoss\": true"},
        {"enemies.json", "\"flash\": \"Mask\"", "\"flash\": \"Body\"",
         "content/enemies.json: enemies[0].flash: the part 'Body' must be white"},
        {"enemies.json", "\"EXPDrop\": \"ExpShard\"", "\"EXPDrop\": \"ExpShart\"",
         "content/enemies.json: enemies[0].EXPDrop: no pooled pickup named 'ExpShart'"},
        {"enemies.json", "\"attack\": \"Spitter Bolt\"", "\"attack\": \"Spitter Bold\"",
         "content/enemies.json: enemies[4].turret.attack: no attack named 'Spitter Bold'"},
        {"enemies.json", "\"kind\": \"Roaming\"", "\"kind\": \"Flying\"",
         "content/enemies.json: enemies[0].kind: 'Flying' is not one of"},
        {"pickups.json", "{ \"template\": \"HeartDrop\" }", "{ \"template\": \"HeartDrip\" }",
         "content/pickups.json: vase.PossibleDrops[0].template: no pooled template named "
         "'HeartDrip'"},
        {"pickups.json", "\"BreakSound\": \"Vase break\"", "\"BreakSound\": \"Vase crack\"",
         "content/pickups.json: vase.BreakSound: no clip named 'Vase crack' in sounds.json"},
        {"pickups.json", "\"name\": \"Vase\"", "\"name\": \"Urn\"",
         "content/pickups.json: vase.name: must be \"Vase\""},
    };
    for (const ContentDamage& c : cases) ExpectRefused(c);
}

}  // namespace
}  // namespace orvo::test
