#pragma once

#include <string_view>
#include <vector>

#include "Scripts/Enemies/Enemy.h"
#include "Scripts/Entity/EntityAttack/EntityAttack.h"
#include "Scripts/Entity/EntityHitbox.h"
#include "platform/physics/BoxCollider.h"
#include "support/CombatFixture.h"

namespace orvo::test {

// An attack that counts its shots and remembers the pose each was fired from.
class RecordingAttack : public EntityAttack {
  public:
    struct Shot {
        Vector3 position;
        Quaternion rotation;
        double time;
    };
    mutable std::vector<Shot> shots;
    void Execute(Entity& e) const override;
};

// A loaded "Gameplay" screen on a 60 × 60 floor with a navigation surface (top at height 0), the
// player's body standing at the origin, and a pool of small enemy templates built in code:
//   "Walker"  roaming, MoveSpeed 2                     (6 copies)
//   "Chaser"  navigation agent, MoveSpeed 3             (4)
//   "Post"    stationary                                (6)
//   "Gunner"  turret firing `turretAttack`, Range 8     (2)
//   "Lord"    stationary boss with the Boss marker      (1)
// Each has MaxHP 10, BaseDamage 3, HPOverTime 2, CullRange 20, the experience pickup "Exp"
// (ExpDrop, Amount 1, 8 copies) as its drop, a model with a white flash renderer and a contact
// hitbox child. A "Vase" (2 copies) breaks into "Exp" or "Heart" (HeartDrop, 2 copies).
class EnemyTest : public CombatTest {
  protected:
    void SetUp() override;
    void AddTemplates() override;

    // Rebuilds the screen (and so the pool) as a new loop does, at `loops` completed loops.
    void ReloadAtLoop(int loops);
    // Pulls an instance and places it, as a spawner does.
    GameObject& Spawn(std::string_view name, Vector3 at);
    template <class T>
    static T& Get(GameObject& o) {
        return *o.GetComponent<T>();
    }
    static Enemy& EnemyOf(GameObject& o) { return *o.GetComponent<Enemy>(); }
    static Entity& EntityOf(GameObject& o) { return *o.GetComponent<Entity>(); }
    // Every active instance of the named template.
    static std::vector<GameObject*> Active(std::string_view name);
    // An object tagged as a player hitbox owned by the player, with a trigger box.
    EntityHitbox& PlayerHitbox(Vector3 at = {});
    // Sets the loop clock; the clock stands still while the menu state is IDLE.
    void SetClock(float seconds) { game().currentTime = seconds; }

    RecordingAttack turretAttack;
    GameObject* floor_ = nullptr;
};

}  // namespace orvo::test
