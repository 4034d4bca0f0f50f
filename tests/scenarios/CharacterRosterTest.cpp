/*
 * Takes each character in the content library through one sandbox session and checks what sets it
 * apart. The sandbox restarts for the character, whose health is compared with its profile; then
 * the test drives move, pointer and attack input and watches the body, the target and the model.
 * ShapeOf tells how many objects one attack should place, while Pose and Moved compare the model
 * before and during the attack.
 */
#include <gtest/gtest.h>

#include "Scripts/Entity/Entity.h"
#include "Scripts/Entity/EntityAttack/AttackWithObject.h"
#include "Scripts/Entity/EntityAttack/AttackWithSpread.h"
#include "Scripts/Upgrades/StatBoost.h"
#include "authoring/content/CharacterContent.h"
#include "authoring/content/ContentLibrary.h"
#include "platform/core/Debug.h"
#include "support/SandboxFixture.h"

namespace orvo::test {
namespace {

// What one attack is expected to place: the template, whose name the test searches for, and the
// number of copies. A null object marks an attack of a kind ShapeOf does not know.
struct AttackShape {
    const Template* object = nullptr;
    int objectsPerAttack = 1;
};

// Tries the two attack classes that place objects. An attack of neither class yields the default
// shape, and its null object stops the test at the assertion before the attack.
AttackShape ShapeOf(const EntityAttack& attack) {
    if (auto* spread = dynamic_cast<const AttackWithSpread*>(&attack))
        return {spread->attackObject(), spread->count()};
    if (auto* single = dynamic_cast<const AttackWithObject*>(&attack))
        return {single->attackObject(), 1};
    return {};
}

// Local placement of every part of the model, to see whether any of them moved.
std::vector<std::pair<Vector3, Quaternion>> Pose(GameObject& model) {
    std::vector<std::pair<Vector3, Quaternion>> pose;
    for (Transform* part : model.transform().children())
        pose.emplace_back(part->localPosition(), part->localRotation());
    return pose;
}

// True once one part has shifted by more than 0.01 units or turned by more than 1 degree; smaller
// differences count as rest. Only indices present in both poses are compared, so empty poses never
// count as moved.
bool Moved(const std::vector<std::pair<Vector3, Quaternion>>& a,
           const std::vector<std::pair<Vector3, Quaternion>>& b) {
    for (size_t i = 0; i < a.size() && i < b.size(); ++i) {
        if ((a[i].first - b[i].first).magnitude() > 0.01f ||
            Quaternion::Angle(a[i].second, b[i].second) > 1.0f)
            return true;
    }
    return false;
}

class CharacterRosterTest : public SandboxTest {};

TEST_F(CharacterRosterTest, EveryCharacterStartsWithItsOwnStatsWalksAttacksAndAnimates) {
    StartSandbox(0);
    size_t count = ContentLibrary::Get().characters().size();
    ASSERT_GE(count, 6u);
    for (size_t c = 0; c < count; ++c) {
        RestartSandbox(static_cast<int>(c));
        const CharacterContent::Profile& profile = CharacterContent::Profiles()[c];
        SCOPED_TRACE(profile.name);
        Entity& hero = *data().PlayerEntity;
        Player& controller = player();

        // Only a StatBoost trait adds to the expected health; with another kind of trait, or none,
        // the default block's MaxHP must stand unchanged.
        float expectedMaxHP = ContentLibrary::Get().defaultStats.MaxHP;
        if (auto* trait = dynamic_cast<const StatBoost*>(profile.trait))
            expectedMaxHP += trait->Boosts().MaxHP;
        EXPECT_FLOAT_EQ(hero.stats.MaxHP, expectedMaxHP) << "the default block and the trait";

        GameObject& body = *data().PlayerObject;
        Vector3 start = body.transform().position();
        input().Move().SetValue({1, 0});
        RunFrames(30, 1.0 / 60.0);
        input().Move().SetValue({0, 0});
        EXPECT_GT((body.transform().position() - start).magnitude(), 1.0f) << "walks";

        // Up close to the plain target, in reach of a swing as of a knife fan.
        std::vector<GameObject*> targets = ActiveNamed("Target");
        ASSERT_FALSE(targets.empty());
        Entity& target = *targets[0]->GetComponent<Entity>();
        Vector3 at = targets[0]->transform().position();
        body.transform().SetPosition(at + Vector3(0, 0, 2.2f));
        RunFrames(2, 1.0 / 60.0);
        PointAt(at + Vector3(0, 1, 0));
        RunFrames(20, 1.0 / 60.0);  // turn to face it

        AttackShape shape = ShapeOf(*controller.AttackAbility);
        ASSERT_NE(shape.object, nullptr);
        const char* trigger = controller.AttackAbility->isMelee ? "Melee" : "Cast";
        // Taken before the button goes down, so that both the pose and the target's health are
        // those from before the attack.
        auto rest = Pose(*controller.PlayerModel);
        float full = target.stats.CurrentHP;
        input().Attack().SetHeld(true);
        RunFrames(1, 1.0 / 60.0);
        EXPECT_EQ(controller.anim->TriggerCount(trigger), 1);
        EXPECT_EQ(ActiveNamed(shape.object->name).size(),
                  static_cast<size_t>(shape.objectsPerAttack))
            << "objects placed by one attack";
        bool animated = false;
        // Waits up to 120 frames, 2 seconds, and stops at the first loss of health. The pose is
        // sampled every frame because a part may be back in place by the time the hit lands.
        for (int i = 0; i < 120 && target.stats.CurrentHP >= full; ++i) {
            RunFrames(1, 1.0 / 60.0);
            animated = animated || Moved(rest, Pose(*controller.PlayerModel));
        }
        input().Attack().SetHeld(false);
        EXPECT_LT(target.stats.CurrentHP, full) << "the attack lands";
        EXPECT_TRUE(animated) << "a part of the model moves with the attack";
        EXPECT_EQ(Debug::ErrorCount(), 0u) << Debug::LastLine();
    }
}

}  // namespace
}  // namespace orvo::test
