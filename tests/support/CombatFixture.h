#pragma once

#include <string>
#include <vector>

#include "Scripts/Entity/DamageNumber.h"
#include "Scripts/Entity/Entity.h"
#include "platform/physics/BoxCollider.h"
#include "support/GameFixture.h"
#include "support/RecordingUpgrade.h"

namespace orvo::test {

// The services plus a loaded "Gameplay" screen whose pool holds damage numbers (each with its
// label and a timed return) and the player's death marker. The player's entity attacks from a
// body at the origin that is also PlayerData's player object; enemies are made on demand.
class CombatTest : public GameTest {
  protected:
    void SetUp() override;
    // Pool templates of a suite, added before the screen loads.
    virtual void AddTemplates() {}

    // An enemy entity on its own object at `position`, standing for itself in the world.
    Entity& MakeEnemy(Vector3 position = {}, const char* name = "Enemy");
    Entity& player() { return playerEntity(); }
    GameObject& playerBody() { return *player().EntityObject; }

    // A trigger box on `o`, as hitboxes and deflectors carry.
    static BoxCollider& AddTrigger(GameObject& o, Vector3 size = Vector3::one());
    // The only active object named `name`, or nullptr.
    static GameObject* FindActive(std::string_view name);

    int NumbersWaiting() { return pool().WaitingCount("DamageNumber"); }
    // Damage numbers currently out of the pool, in creation order (which is also the order the
    // pool hands them out until they come round again).
    std::vector<DamageNumber*> ShownNumbers();
    const std::vector<DamageNumber*>& AllNumbers() const { return numbers_; }
    // The values of every "Damage Taken: " line so far.
    std::vector<float> LoggedDamage();

    std::vector<RecordingUpgrade::Call> journal_;
    int numberCount_ = 16;

  private:
    std::vector<DamageNumber*> numbers_;
};

}  // namespace orvo::test
