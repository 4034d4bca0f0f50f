/*
 * Tests how attack JSON becomes attack objects, and what those attacks spawn. The first test loads
 * two small inline definitions and checks that the presence of "spread" decides the class that is
 * built. The second loads the shipped content, follows each named attack to its object template
 * and instantiates that to read its sound component. Both go through the shared ContentLibrary,
 * which the fixture empties after each test.
 */
#include <gtest/gtest.h>

#include "Scripts/Entity/EntityAttack/AttackWithObject.h"
#include "Scripts/Entity/EntityAttack/AttackWithSpread.h"
#include "Scripts/Misc/PlaySoundOnAwake.h"
#include "authoring/content/AttackContent.h"
#include "authoring/content/ContentLibrary.h"
#include "authoring/content/GameContent.h"
#include "platform/core/TemplateLibrary.h"
#include "support/EngineFixture.h"

namespace orvo::test {
namespace {

class AttackContentTest : public EngineTest {
  protected:
    // The libraries are reached through static access and outlive a test, so attacks and templates
    // left in them would be visible to the next one. They are emptied before the base fixture
    // takes down the engine.
    void TearDown() override {
        ContentLibrary::Get().Clear();
        TemplateLibrary::Clear();
        EngineTest::TearDown();
    }
};

TEST_F(AttackContentTest, AnAttackWithASpreadFansItsObjectOutAndOneWithoutPlacesOne) {
    ContentLibrary::Get().Clear();
    ContentErrors errors;
    // "Poke" has neither an ID nor a spread, and the load must still report no problem, so both
    // are optional.
    auto doc = std::make_shared<nlohmann::json>(nlohmann::json::parse(R"({"attacks": [
        {"name": "Fan", "ID": 7, "Cooldown": 0.5, "spread": {"count": 3, "angle": 20},
         "object": {"name": "FanShard", "hitbox": {"shape": "Sphere", "radius": 0.2}}},
        {"name": "Poke", "Cooldown": 0.4, "isMelee": true,
         "object": {"name": "PokeBox", "hitbox": {"shape": "Sphere", "radius": 0.5}}}]})"));
    AttackContent::Load(ContentNode::FromJson(doc, "content/attacks.json", errors));
    // The message after << is evaluated only when the assertion fails, so front() is not called on
    // an empty list.
    ASSERT_TRUE(errors.empty()) << errors.problems().front();

    auto* fan = dynamic_cast<const AttackWithSpread*>(ContentLibrary::Get().FindAttack("Fan"));
    ASSERT_NE(fan, nullptr);
    EXPECT_EQ(fan->count(), 3);
    EXPECT_FLOAT_EQ(fan->spreadAngle(), 20.0f);
    EXPECT_EQ(fan->attackObject()->name, "FanShard");
    EXPECT_EQ(fan->ID, 7);
    EXPECT_FLOAT_EQ(fan->Cooldown, 0.5f);

    auto* poke = dynamic_cast<const AttackWithObject*>(ContentLibrary::Get().FindAttack("Poke"));
    ASSERT_NE(poke, nullptr);
    EXPECT_TRUE(poke->isMelee);
    EXPECT_EQ(poke->attackObject()->name, "PokeBox");
}

// Every shipped attack is heard as its object appears: blades and arrows swish, bolts cast and
// the slam thuds.
TEST_F(AttackContentTest, EveryShippedAttackObjectPlaysItsSoundWhenItAppears) {
    GameContent::Load(GameContent::DefaultFolder());
    const struct {
        const char* attack;
        int sound;
    } cases[] = {{"Sword Swing", 0}, {"Piercing Arrow", 0}, {"Knife Fan", 0},
                 {"Arcane Bolt", 1}, {"Starlance", 1},      {"Ground Slam", 9}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.attack);
        const EntityAttack* attack = ContentLibrary::Get().FindAttack(c.attack);
        ASSERT_NE(attack, nullptr);
        // Stays null when the attack is of neither class, which the assertion after the casts
        // turns into a failure for that attack.
        const Template* object = nullptr;
        if (auto* single = dynamic_cast<const AttackWithObject*>(attack)) {
            object = single->attackObject();
        } else if (auto* spread = dynamic_cast<const AttackWithSpread*>(attack)) {
            object = spread->attackObject();
        }
        ASSERT_NE(object, nullptr);
        // The sound is read from a live copy, so the test also covers the component surviving
        // instantiation.
        GameObject& o = Instantiate(*object);
        PlaySoundOnAwake* sound = o.GetComponent<PlaySoundOnAwake>();
        ASSERT_NE(sound, nullptr);
        EXPECT_EQ(sound->SoundToPlay, c.sound);
    }
}

}  // namespace
}  // namespace orvo::test
