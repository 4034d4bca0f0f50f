/*
 * Checks the shipped effects and the objects that trigger them. LoadShippedGameplay brings up
 * content, services and a scene, which the pool and options tests need because they work on
 * running singletons. The look test needs only the loaded content: it instantiates each pooled
 * template and inspects its components. The last test damages the content files and expects each
 * fault to be reported by file and field.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Scripts/Enemies/Boss.h"
#include "Scripts/Enemies/Enemy.h"
#include "Scripts/Misc/BossEntrance.h"
#include "Scripts/Misc/DeathBurstOnDeath.h"
#include "Scripts/Misc/ExpDrop.h"
#include "Scripts/Misc/PickupGlow.h"
#include "Scripts/Misc/PlaySoundOnAwake.h"
#include "Scripts/Misc/PooledEffect.h"
#include "Scripts/Player/AttatchToPlayer.h"
#include "Scripts/Singletons/ObjectPool.h"
#include "Scripts/Singletons/UIManager.h"
#include "Scripts/Vase.h"
#include "authoring/content/ContentLibrary.h"
#include "authoring/content/GameContent.h"
#include "authoring/screens/ServiceBuilder.h"
#include "platform/core/SceneManager.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "support/ContentCopyFixture.h"

namespace orvo::test {
namespace {

// These names must match the template names in the effect content exactly, since the pool is asked
// for them by name.
const char* const kEffects[] = {"PlayerDead",      "BossKilledEffect", "HitSpark",
                                "EnemyDeathBurst", "LevelUpFlare",     "BossEntrance"};

// The shipped content, and a private copy of the content folder to damage.
class EffectContentTest : public ContentCopyTest {
  protected:
    // The shipped services on a loaded, otherwise empty "Gameplay" screen.
    static void LoadShippedGameplay() {
        // The order matters: the services are built from panels that the content load provides.
        // They are built before the scene is loaded and must still exist afterwards, because the
        // tests fetch the pool and the UI manager then. The final frame lets the new objects run
        // once.
        GameContent::Load(GameContent::DefaultFolder());
        ServiceBuilder::Build(GameContent::runPanels());
        SceneManager::Register("Gameplay", [] {});
        SceneManager::LoadScene("Gameplay");
        RunFrames(1, 1.0 / 60.0);
    }
};

TEST_F(EffectContentTest, EveryShippedEffectIsPooledAndGoesBackOnItsOwn) {
    LoadShippedGameplay();
    ObjectPool& pool = *ObjectPool::instance();
    for (const char* name : kEffects) {
        SCOPED_TRACE(name);
        // Read before anything is pulled, so it can be compared with the number of copies handed
        // out. The loop below ends when PullObject returns null, which also shows that the pool
        // does not create extra copies on demand.
        int copies = pool.WaitingCount(name);
        ASSERT_GE(copies, 1);
        std::vector<GameObject*> out;
        while (GameObject* o = pool.PullObject(name)) out.push_back(o);
        EXPECT_EQ(static_cast<int>(out.size()), copies);
        ASSERT_NE(out[0]->GetComponent<PooledEffect>(), nullptr);
        EXPECT_FALSE(out[0]->GetComponent<PooledEffect>()->Layers.empty());
    }
    // The longest lifetime is the boss-slain marker's 8 s of scaled time.
    RunFrames(9 * 60, 1.0 / 60.0);
    // 540 frames of 1/60 s make 9 s, one second more than the longest effect. By then the waiting
    // copies must again equal the count configured in the content, so a copy that failed to return
    // leaves the number short.
    for (const char* name : kEffects) {
        int total = 0;
        for (const ContentLibrary::PoolEntry& e : ContentLibrary::Get().pool()) {
            if (e.templ->name == name) total = e.count;
        }
        EXPECT_EQ(pool.WaitingCount(name), total) << name << " came back";
    }
}

TEST_F(EffectContentTest, TheShippedLooksCarryTheirObserversAndGlow) {
    GameContent::Load(GameContent::DefaultFolder());
    // These tallies are checked after the loop. Without them the conditional checks inside would
    // pass unnoticed if no template matched.
    int enemies = 0, bosses = 0, glowing = 0;
    for (const ContentLibrary::PoolEntry& e : ContentLibrary::Get().pool()) {
        GameObject& o = Instantiate(*e.templ);
        if (o.GetComponent<Enemy>()) {
            ++enemies;
            EXPECT_NE(o.GetComponent<DeathBurstOnDeath>(), nullptr) << e.templ->name;
            bool boss = o.GetComponent<Boss>() != nullptr;
            bosses += boss;
            // Holds both ways: a boss must have the entrance, and an ordinary enemy must not.
            EXPECT_EQ(o.GetComponent<BossEntrance>() != nullptr, boss) << e.templ->name;
        }
        if (o.GetComponent<ExpDrop>()) {
            // Together the two checks put the glow on a child and keep it off the root, so that
            // its movement does not carry the pickup's trigger along.
            EXPECT_NE(o.GetComponentInChildren<PickupGlow>(), nullptr) << e.templ->name;
            EXPECT_EQ(o.GetComponent<PickupGlow>(), nullptr) << "the trigger never bobs";
        }
        glowing += o.GetComponentInChildren<PickupGlow>() != nullptr;
        if (o.GetComponent<Vase>()) {
            EXPECT_EQ(o.GetComponentInChildren<PickupGlow>(), nullptr);
        }
        if (e.templ->name == "LevelUpFlare") {
            EXPECT_NE(o.GetComponent<AttatchToPlayer>(), nullptr);
        }
        if (e.templ->name == "BossEntrance") {
            ASSERT_NE(o.GetComponent<PlaySoundOnAwake>(), nullptr);
            EXPECT_EQ(o.GetComponent<PlaySoundOnAwake>()->SoundToPlay, 10) << "the boss roar";
        }
        // Removes each copy before the next is made, so the instantiated templates do not pile up
        // in the scene.
        Destroy(o);
    }
    EXPECT_GT(enemies, 0);
    EXPECT_EQ(bosses, 1);
    EXPECT_GE(glowing, 5) << "three experience sizes, the heart and the skill point";
}

TEST_F(EffectContentTest, TheOptionsControlsPageTogglesTheScreenShake) {
    LoadShippedGameplay();
    UIManager& ui = *UIManager::instance();
    ui.menuState = MenuState::OPTIONS;
    // The panel reacts to the new menu state during a frame, so one has to pass before the page is
    // used.
    RunFrames(1, 1.0 / 60.0);
    Transform* page = ui.OptionsPanel->transform().Find("ControlsPage");
    ASSERT_NE(page, nullptr);
    Transform* toggle = page->Find("ScreenShakeButton");
    ASSERT_NE(toggle, nullptr);
    Button* button = toggle->gameObject().GetComponent<Button>();
    // The argument true includes inactive objects in the search, as the page is switched on only
    // further down.
    Text* label = toggle->gameObject().GetComponentInChildren<Text>(true);
    ASSERT_TRUE(button && label);
    // Shows the page directly instead of going through the options menu's own navigation.
    page->gameObject().SetActive(true);
    RunFrames(1, 1.0 / 60.0);
    EXPECT_EQ(label->text, "Screen Shake: ON");
    ASSERT_TRUE(button->Click());
    RunFrames(1, 1.0 / 60.0);
    EXPECT_EQ(label->text, "Screen Shake: OFF");
    // The fallback -1 tells a stored 0 from a setting that was never written.
    EXPECT_EQ(PlayerPrefs::GetInt("ScreenShake", -1), 0);
}

TEST_F(EffectContentTest, BrokenEffectsAreRefusedWithTheFileTheFieldAndTheFault) {
    // A value in a search text also picks the entry to damage: a poolCount of 96 is that of
    // EnemyDeathBurst, and a lifetime of 1.3 that of LevelUpFlare. Cutting the latter to 0.5 is a
    // valid number in itself but leaves layer 0 running longer than its effect, so the fault is
    // reported on the layers. Expected texts that end at a colon leave the wording after it open.
    const ContentDamage cases[] = {
        {"effects.json", "\"name\": \"HitSpark\"", "\"name\": \"Spark\"",
         "content/effects.json: HitSpark.name: must be \"HitSpark\", the name the game pulls"},
        {"effects.json", "\"poolCount\": 96", "\"poolCount\": 0",
         "content/effects.json: EnemyDeathBurst.poolCount: at least 1 is needed"},
        {"effects.json", "\"lifetime\": 0.28", "\"lifetime\": 0",
         "content/effects.json: HitSpark.lifetime: must be above 0"},
        {"effects.json", "\"lifetime\": 1.3", "\"lifetime\": 0.5",
         "content/effects.json: LevelUpFlare.layers: layer 0 plays past the lifetime"},
        {"effects.json", "\"scaleFrom\": [0.5, 0.5, 0.5]", "\"scaleFrom\": [0.5, -1, 0.5]",
         "content/effects.json: PlayerDead.layers[0].scaleFrom: a scale cannot be negative"},
        {"effects.json", "\"alphaFrom\": 0.85", "\"alphaFrom\": 1.5",
         "content/effects.json: LevelUpFlare.layers[0].alphaFrom:"},
        {"effects.json", "\"soundOnAwake\": 10", "\"soundOnAwake\": 99",
         "content/effects.json: BossEntrance.soundOnAwake:"},
        {"effects.json", "\"amplitude\": 0.14", "\"amplitude\": 3",
         "content/effects.json: ScreenShake.amplitude:"},
        {"effects.json", "\"frequency\": 19", "\"frequncy\": 19",
         "content/effects.json: ScreenShake.frequncy: unknown field"},
        {"enemies.json", "\"burst\": { \"color\": [0.9, 0.82, 0.25] }",
         "\"burst\": { \"colour\": [0.9, 0.82, 0.25] }",
         "content/enemies.json: enemies[4].burst.colour: unknown field"},
        {"enemies.json", "\"size\": 3.2", "\"size\": 0", "enemies[7].burst.size:"},
        {"pickups.json", "\"pulse\": 0.1,", "\"pulse\": 2,",
         "content/pickups.json: experience[0].glow.pulse:"},
    };
    for (const ContentDamage& c : cases) ExpectRefused(c);
}

}  // namespace
}  // namespace orvo::test
