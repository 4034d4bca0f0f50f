#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "Scripts/Enemies/Enemy.h"
#include "Scripts/Misc/ExpDrop.h"
#include "Scripts/Singletons/GameManager.h"
#include "Scripts/Singletons/ObjectPool.h"
#include "Scripts/Singletons/PlayerData.h"
#include "Scripts/Singletons/UIManager.h"
#include "Scripts/UI/UpgradeButton.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/input/InputSystem.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "support/StandInGameplayFixture.h"

namespace orvo::test {
namespace {

// The real content and services on a stand-in gameplay screen: a walled 80 × 80 floor with its
// navigation surface, the chosen character, the camera over it, the HUD and the spawn director
// from content.
class EnemyWavesScenario : public StandInGameplayTest {
  protected:
    void SetUp() override {
        StandInGameplayTest::SetUp();
        PrepareGameplay(0, 80, true);  // the Warden: enemies must come close to fall
        SceneManager::LoadScene("Gameplay");
        RunFrames(2, kFrame);
        UIManager::instance()->menuState = MenuState::GAMEPLAY;
        // Collected once after the load, so the pointers hold only while these objects exist.
        // ActiveEnemies and Nearest tell a fighting enemy from a waiting one by its active flag.
        for (auto& o : Engine::Get().objects()) {
            if (Enemy* e = o->GetComponent<Enemy>()) enemies_.push_back(e);
        }
    }

    int ActiveEnemies() const {
        int n = 0;
        for (Enemy* e : enemies_) n += e->gameObject().activeInHierarchy();
        return n;
    }
    // Gives null while no enemy is active; the test then leaves the pointer where it was.
    Enemy* Nearest(Vector3 from) const {
        Enemy* best = nullptr;
        float bestDistance = 1e9f;
        for (Enemy* e : enemies_) {
            if (!e->gameObject().activeInHierarchy()) continue;
            float d = Vector3::Distance(e->transform().position(), from);
            if (d < bestDistance) {
                bestDistance = d;
                best = e;
            }
        }
        return best;
    }
    static void PointAt(Vector3 world) {
        Vector3 screen = Camera::main()->WorldToScreenPoint(world);
        InputSystem::Get().SetPointerPosition({screen.x, screen.y});
    }

    static constexpr double kFrame = 1.0 / 30.0;
    std::vector<Enemy*> enemies_;
};

// Two minutes of waves against a player who stands still and strikes at the nearest enemy.
TEST_F(EnemyWavesScenario, EnemiesArriveHitAfterWarmUpDieDropExperienceAndLevelThePlayer) {
    GameManager& game = *GameManager::instance();
    PlayerData& data = *PlayerData::instance();
    UIManager& ui = *UIManager::instance();
    Entity& player = *data.PlayerEntity;
    GameObject& body = *data.PlayerObject;
    ASSERT_FALSE(enemies_.empty());

    int mostAtOnce = 0, hitsTaken = 0, levelUps = 0, expSeenDrifting = 0;
    float lastHP = player.stats.CurrentHP;
    InputSystem::Get().Attack().SetHeld(true);
    const int frames = static_cast<int>(120.0 / kFrame);
    for (int frame = 0; frame < frames; ++frame) {
        // The aim is set before the frame runs, so the held attack works with this frame's nearest
        // enemy.
        if (Enemy* target = Nearest(body.transform().position()))
            PointAt(target->transform().position() + Vector3(0, 1, 0));
        // An open choice is counted and answered with the first button before the next frame.
        if (ui.menuState == MenuState::UPGRADESELECT) {
            ++levelUps;
            ASSERT_TRUE(ui.UpgradeButtons[0]->thisButton->Click());
        }
        RunFrames(1, kFrame);

        int active = ActiveEnemies();
        ASSERT_EQ(game.EnemiesOnScreen, active) << "frame " << frame;
        mostAtOnce = std::max(mostAtOnce, active);
        for (Enemy* e : enemies_) {
            if (e->gameObject().activeInHierarchy() && e->hitbox && e->hitbox->activeSelf()) {
                ASSERT_TRUE(e->CanDealDamage()) << "a contact hitbox on during the warm-up";
            }
        }
        // Compares one frame with the next: 50 to 49.4 counts as a hit, 50 to 49.7 does not, and
        // several blows within one frame count once.
        if (player.stats.CurrentHP < lastHP - 0.5f) ++hitsTaken;
        // Taken before the revival below, so the refill to MaxHP looks like a rise on the next
        // frame and not like a hit.
        lastHP = player.stats.CurrentHP;
        if (player.Dead) {  // the test is about the enemies: stand the player up again
            player.Dead = false;
            player.stats.CurrentHP = player.stats.MaxHP;
            body.SetActive(true);
            ui.menuState = MenuState::GAMEPLAY;
        }
        for (auto& o : Engine::Get().objects()) {
            if (!o->activeInHierarchy()) continue;
            ExpDrop* gem = o->GetComponent<ExpDrop>();
            if (!gem) continue;
            float d = Vector3::Distance(o->transform().position(), body.transform().position());
            // Counts gems per frame, not gems: one that stays in reach for ten frames adds ten.
            if (d < ExpDrop::kReach && d > 0.05f) ++expSeenDrifting;
        }
    }
    InputSystem::Get().Attack().SetHeld(false);

    EXPECT_GE(mostAtOnce, 5) << "waves brought enemies";
    EXPECT_GT(hitsTaken, 0) << "enemies reached and hurt the player";
    EXPECT_GE(game.EnemiesSlain, 20) << "the player's strikes killed enemies";
    EXPECT_GT(expSeenDrifting, 0) << "experience lay within reach and drifted in";
    EXPECT_GE(levelUps, 2);
    EXPECT_GE(player.stats.Level, 3);
}

}  // namespace
}  // namespace orvo::test
