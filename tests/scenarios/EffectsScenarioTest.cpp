#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "Scripts/Enemies/Enemy.h"
#include "Scripts/Misc/CameraFollowPlayer.h"
#include "Scripts/Misc/ScreenShakeOption.h"
#include "Scripts/Singletons/GameManager.h"
#include "Scripts/Singletons/ObjectPool.h"
#include "Scripts/Singletons/PlayerData.h"
#include "Scripts/Singletons/UIManager.h"
#include "Scripts/UI/UpgradeButton.h"
#include "authoring/content/ContentLibrary.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/input/InputSystem.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "support/StandInGameplayFixture.h"

namespace orvo::test {
namespace {

const char* const kObservedEffects[] = {"HitSpark", "EnemyDeathBurst", "LevelUpFlare"};

// The real content and services on a stand-in gameplay screen (an open 60 × 60 floor with its
// navigation surface, the chosen character, the camera, the HUD and the spawn director), where a
// player who holds the attack down fights the waves. What a run saw is summed up in a Fight.
class EffectsScenario : public StandInGameplayTest {
  protected:
    struct Fight {
        int slain = 0;
        int level = 0;
        int exp = 0;
        float hp = 0.0f;
        int nextDraw = 0;
        std::set<std::string> effectsSeen;
        int framesShaken = 0;
    };

    // Sets how many copies of the observed effects the next screen's pool builds.
    static void EffectCopies(bool keep) {
        ObjectPool& pool = *ObjectPool::instance();
        for (size_t i = 0; i < pool.objects.size(); ++i) {
            for (const char* name : kObservedEffects) {
                if (pool.objects[i]->name != name) continue;
                pool.amountToBuffer[i] = keep ? ContentLibrary::Get().FindPooled(name)->count : 0;
            }
        }
    }
    // A fresh world each time, so that nothing of an earlier fight carries into this one.
    Fight Run(uint32_t seed, double seconds, bool effects, bool shake = false) {
        StandInGameplayTest::TearDown();
        StandInGameplayTest::SetUp();
        PrepareGameplay(1, 60, false);
        EffectCopies(effects);
        // The shake moves the camera through which the pointer aims; it is left out where two
        // fights are compared.
        ScreenShakeOption::SetEnabled(shake);
        Random::InitState(seed);
        GameManager::instance()->StartGame();
        RunFrames(2, kFrame);
        PlayerData& data = *PlayerData::instance();
        UIManager& ui = *UIManager::instance();
        Entity& player = *data.PlayerEntity;
        GameObject& body = *data.PlayerObject;
        CameraFollowPlayer* camera =
            Camera::main()->gameObject().GetComponent<CameraFollowPlayer>();
        Fight fight;
        InputSystem::Get().Attack().SetHeld(true);
        for (int frame = 0; frame < static_cast<int>(seconds / kFrame); ++frame) {
            Vector3 aim = body.transform().position() + Vector3(std::sin(frame * 0.05f) * 6.0f, 0,
                                                                std::cos(frame * 0.05f) * 6.0f);
            Vector3 screen = Camera::main()->WorldToScreenPoint(aim);
            InputSystem::Get().SetPointerPosition({screen.x, screen.y});
            if (ui.menuState == MenuState::UPGRADESELECT) {
                ui.UpgradeButtons[0]->thisButton->Click();
            }
            RunFrames(1, kFrame);
            if (player.Dead) break;
            for (auto& o : Engine::Get().objects()) {
                if (!o->activeInHierarchy()) continue;
                for (const char* name : kObservedEffects) {
                    if (o->name == name) fight.effectsSeen.insert(name);
                }
            }
            if (camera && camera->shake().active()) ++fight.framesShaken;
        }
        InputSystem::Get().Attack().SetHeld(false);
        fight.slain = GameManager::instance()->EnemiesSlain;
        fight.level = player.stats.Level;
        fight.exp = data.EXP;
        fight.hp = player.stats.CurrentHP;
        fight.nextDraw = Random::Range(0, 1 << 30);
        return fight;
    }

    static constexpr double kFrame = 1.0 / 30.0;
};

TEST_F(EffectsScenario, AFightShowsSparksBurstsAndFlaresAndShakesTheCameraWhenHit) {
    Fight fight = Run(5, 90.0, true, true);
    EXPECT_GE(fight.slain, 10);
    for (const char* name : kObservedEffects) EXPECT_EQ(fight.effectsSeen.count(name), 1u) << name;
    EXPECT_GT(fight.framesShaken, 0) << "enemies reached the player and the camera shook";
}

// The same seeded fight with and without the observed effects ends the same way to the last
// draw: the effects take nothing from the game.
TEST_F(EffectsScenario, TheSameSeededFightEndsTheSameWithOrWithoutTheEffects) {
    Fight with = Run(23, 40.0, true);
    Fight without = Run(23, 40.0, false);
    EXPECT_FALSE(with.effectsSeen.empty());
    EXPECT_TRUE(without.effectsSeen.empty());
    EXPECT_GT(with.slain, 0);
    EXPECT_EQ(with.slain, without.slain);
    EXPECT_EQ(with.level, without.level);
    EXPECT_EQ(with.exp, without.exp);
    EXPECT_EQ(with.hp, without.hp);
    EXPECT_EQ(with.nextDraw, without.nextDraw);
}

}  // namespace
}  // namespace orvo::test
