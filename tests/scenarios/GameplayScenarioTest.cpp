/*
 * Starts runs through GameSetup::PrepareRun with the shipped content and checks them from the
 * outside. One test puts save files in front of the character gate, one follows a run through its
 * dungeon and a loop into the next, and one watches enemies arrive and approach. Each run needs a
 * few frames after PrepareRun before the Gameplay screen is examined. The singletons carry the
 * state that outlasts a screen, so the loop test reads level, experience and run count from them
 * on both sides of the change.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Scripts/Enemies/Enemy.h"
#include "Scripts/FadeProps.h"
#include "Scripts/Map/DungeonManager.h"
#include "Scripts/Player/PlayerBars.h"
#include "Scripts/SaveFile.h"
#include "Scripts/Singletons/FileManager.h"
#include "Scripts/Singletons/GameManager.h"
#include "Scripts/Singletons/ObjectPool.h"
#include "Scripts/Singletons/PlayerData.h"
#include "Scripts/Singletons/UIManager.h"
#include "authoring/content/ContentErrors.h"
#include "authoring/content/GameContent.h"
#include "authoring/screens/GameSetup.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "support/ShippedContentFixture.h"

namespace orvo::test {
namespace {

// One simulated frame; the frame limits below count in it, so 60 frames are one second.
constexpr double kFrame = 1.0 / 60.0;

// The real content and services, with a run started as `orvo --play` starts it.
class GameplayScenarioTest : public ShippedContentTest {
  protected:
    // Searches anew on each call, so after a loop it has to be called again to get the manager of
    // the new dungeon.
    static DungeonManager& Dungeon() {
        DungeonManager* dm = FindObjectOfType<DungeonManager>();
        EXPECT_NE(dm, nullptr);
        return *dm;
    }
    // Distance on the ground plane. Height is dropped, so a difference in y between a walker and a
    // room centre does not count.
    static float Horizontal(Vector3 a, Vector3 b) {
        return Vector3::Distance({a.x, 0, a.z}, {b.x, 0, b.z});
    }
    // The rooms are the first placed objects, one per cell: start, regular rooms, end.
    static std::vector<Vector3> RoomCentres(const DungeonManager& dm) {
        // Relies on PlacedRooms holding at least as many entries as Cells, with the rooms first;
        // whatever was placed after them is left out.
        std::vector<Vector3> out;
        for (size_t i = 0; i < dm.Cells.size(); ++i) {
            out.push_back(dm.PlacedRooms[i]->transform().position());
        }
        return out;
    }
    // Every room's centre lies on the surface, and a walker set down on the start room gets to
    // each of them in turn.
    static void ExpectEveryRoomOnTheSurfaceAndReachable(const DungeonManager& dm) {
        std::vector<Vector3> centres = RoomCentres(dm);
        for (const Vector3& c : centres) {
            NavMeshHit hit;
            EXPECT_TRUE(NavMesh::SamplePosition(c, hit, 0.3f, NavMesh::AllAreas))
                << "room centre " << c.x << ", " << c.z << " is off the surface";
        }
        // No wave may stand in the walker's way: the budget admits nobody while it walks.
        int budget = GameManager::instance()->MaxEnemiesOnScreen;
        // With a limit of -1 even an empty screen, at 0 enemies, is over the budget. The old limit
        // is put back after the walk, so that the run can go on with its waves.
        GameManager::instance()->MaxEnemiesOnScreen = -1;
        GameObject& walker = CreateGameObject("Walker");
        walker.transform().SetPosition(centres.front());
        NavMeshAgent& agent = walker.AddComponent<NavMeshAgent>();
        agent.speed = 16.0f;
        agent.acceleration = 200.0f;
        ASSERT_TRUE(agent.isOnNavMesh());
        for (const Vector3& c : centres) {
            // The first leg ends at once, since the walker already stands on that centre. Each
            // further leg starts where the last one ended and has 900 frames, 15 seconds, which at
            // 16 units per second allows a path of up to about 240 units.
            ASSERT_TRUE(agent.SetDestination(c));
            int frames = 0;
            while (Horizontal(walker.transform().position(), c) > 0.5f && frames < 900) {
                RunFrames(1, kFrame);
                ++frames;
            }
            EXPECT_LE(Horizontal(walker.transform().position(), c), 0.5f)
                << "no path to the room at " << c.x << ", " << c.z;
        }
        Destroy(walker);
        GameManager::instance()->MaxEnemiesOnScreen = budget;
    }
    // Counts enemies from the engine's object list and not from GameManager, which makes it an
    // independent check of EnemiesOnScreen. Objects already marked for destruction are skipped
    // although they may still be active.
    static std::vector<Enemy*> ActiveEnemies() {
        std::vector<Enemy*> out;
        for (auto& o : Engine::Get().objects()) {
            if (!o->activeInHierarchy() || o->isPendingDestroy()) continue;
            if (Enemy* e = o->GetComponent<Enemy>()) out.push_back(e);
        }
        return out;
    }
};

// A run asked for on the command line keeps to the character selection's gates: a gated
// character the stored record has not opened is refused, naming what opens it.
TEST_F(GameplayScenarioTest, ACommandLineRunRefusesACharacterTheSaveHasNotOpened) {
    struct Case {
        const char* what;
        float longestRun;  // negative: no save file at all
        int character;
        bool openLocked;
        const char* refusal;  // nullptr: the run starts
    };
    // The two records sit on either side of the ten-minute gate: 600 seconds opens character 4,
    // 599 does not.
    const Case cases[] = {
        {"fresh save, Bram", -1.0f, 4, false, "Bram is locked on this save"},
        {"fresh save, Ysa", -1.0f, 5, false, "Ysa is locked on this save"},
        {"fresh save, developer flag", -1.0f, 4, true, nullptr},
        {"ten-minute run on record", 600.0f, 4, false, nullptr},
        {"a shorter run on record", 599.0f, 4, false, "Survive 10 minutes"},
        {"an open character", -1.0f, 3, false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Removes what the previous case wrote, so that a case with a negative longestRun really
        // begins without a save file.
        std::filesystem::remove(dataFolder_ + "/Orvo1.save");
        if (c.longestRun >= 0.0f) {
            SaveFile record;
            record.LongestTime = c.longestRun;
            std::vector<uint8_t> bytes = record.ToStream();
            std::ofstream(dataFolder_ + "/Orvo1.save", std::ios::binary)
                .write(reinterpret_cast<const char*>(bytes.data()),
                       static_cast<std::streamsize>(bytes.size()));
        }
        // Stays empty when the run starts. Only a ContentError counts as a refusal; another
        // exception type leaves the loop and fails the test.
        std::string refused;
        try {
            GameSetup::PrepareRun(c.character, c.openLocked);
        } catch (const ContentError& e) {
            refused = e.what();
        }
        if (c.refusal) {
            // The refusal must give the reason and also name the flag that lifts the gate, the one
            // the openLocked argument stands for here.
            EXPECT_NE(refused.find(c.refusal), std::string::npos) << refused;
            EXPECT_NE(refused.find("--all-characters"), std::string::npos) << refused;
        } else {
            EXPECT_EQ(refused, "");
        }
        // Runs after refused and started cases alike, so that the next PrepareRun does not meet
        // the world or the content of this one.
        Engine::Get().Reset();
        GameContent::Unload();
    }
}

TEST_F(GameplayScenarioTest, RunStartsInADungeonAndLoopsIntoAnotherKeepingTheLevel) {
    // No character gate is in play here, and the three frames let the Gameplay screen come up
    // before its objects are looked at.
    GameSetup::PrepareRun(1);
    RunFrames(3, kFrame);
    ASSERT_EQ(SceneManager::GetActiveScene().name, "Gameplay");
    EXPECT_EQ(UIManager::instance()->menuState, MenuState::GAMEPLAY);
    EXPECT_EQ(FileManager::instance()->CurrentFile->NumberOfRuns, 1);
    EXPECT_EQ(Debug::Count("NavMesh Built"), 1u);

    // What the screen is made of.
    PlayerData& data = *PlayerData::instance();
    ASSERT_NE(data.PlayerObject.get(), nullptr);
    EXPECT_EQ(data.CurrentCharacter, 1);
    EXPECT_NE(Camera::main(), nullptr);
    EXPECT_NE(FindObjectOfType<PlayerBars>(), nullptr);
    GameObject* pooled = ObjectPool::instance()->PullObject("DamageNumber");
    ASSERT_NE(pooled, nullptr) << "the pool was built when the screen loaded";
    // Handed back at once, so that the borrowed number does not stay out of the pool for the rest
    // of the run.
    ObjectPool::instance()->PoolObject(*pooled);

    DungeonManager& first = Dungeon();
    EXPECT_EQ(first.Cells.size(), 14u);
    EXPECT_LT(Horizontal(data.PlayerObject->transform().position(), Vector3::zero()), 0.5f)
        << "the player stands on the start room";
    RunFrames(30, kFrame);
    EXPECT_GT(GameManager::instance()->currentTime, 0.0f) << "the run clock runs";
    ExpectEveryRoomOnTheSurfaceAndReachable(first);
    // Props cut the surface: the start room's braziers stand in holes of it.
    int braziers = 0;
    // Uses the same 0.3 search radius as the room centres: there a point of the surface must be
    // found, here none may be that close to the brazier.
    for (Transform* prop : first.PlacedRooms.front()->transform().children()) {
        if (prop->gameObject().name != "Brazier") continue;
        ++braziers;
        NavMeshHit hit;
        EXPECT_FALSE(NavMesh::SamplePosition(prop->position(), hit, 0.3f, NavMesh::AllAreas));
        Light* flame = prop->gameObject().GetComponentInChildren<Light>();
        ASSERT_NE(flame, nullptr) << "a brazier lights the room around it";
        EXPECT_EQ(flame->type, LightType::Point);
    }
    EXPECT_EQ(braziers, 4);
    EXPECT_NE(FindObjectOfType<FadeProps>(), nullptr) << "the end room's statues fade";

    // A copy, because `first` belongs to the screen that Loop() replaces and must not be read
    // afterwards.
    std::vector<Vector2> firstCells = first.Cells;
    // Values a new run would not start with, so finding 4 and 3 after the loop shows that they
    // were carried over and not set afresh.
    data.PlayerEntity->stats.Level = 4;
    data.EXP = 3;
    GameManager::instance()->Loop();
    RunFrames(3, kFrame);
    ASSERT_EQ(SceneManager::GetActiveScene().name, "Gameplay");
    DungeonManager& second = Dungeon();
    EXPECT_NE(second.Cells, firstCells) << "a loop plays in a new dungeon";
    EXPECT_EQ(second.Cells.size(), 14u);
    // The count runs on from the first screen: one build for each dungeon, so exactly one more
    // since the check above.
    EXPECT_EQ(Debug::Count("NavMesh Built"), 2u);
    EXPECT_EQ(GameManager::instance()->Loops, 1);
    EXPECT_EQ(data.PlayerEntity->stats.Level, 4);
    EXPECT_EQ(data.EXP, 3);
    EXPECT_EQ(FileManager::instance()->CurrentFile->NumberOfRuns, 1) << "a loop is not a new run";
    ASSERT_NE(data.PlayerObject.get(), nullptr) << "a new player object on the new screen";
    EXPECT_LT(Horizontal(data.PlayerObject->transform().position(), Vector3::zero()), 0.5f);
    ExpectEveryRoomOnTheSurfaceAndReachable(second);
}

TEST_F(GameplayScenarioTest, WavesArriveOnTheRingAroundThePlayerAndCloseIn) {
    GameSetup::PrepareRun(0);
    RunFrames(3, kFrame);
    ASSERT_EQ(SceneManager::GetActiveScene().name, "Gameplay");
    GameObject& player = *PlayerData::instance()->PlayerObject.get();
    // The first wave comes 1.25 s into the run; the player stands still on the start room.
    std::vector<Enemy*> placed;
    // Gives the wave 150 frames, 2.5 seconds, and stops on the first frame with an enemy, so that
    // positions are measured before the enemies have walked far from where they were placed.
    for (int frame = 0; frame < 150 && placed.empty(); ++frame) {
        RunFrames(1, kFrame);
        placed = ActiveEnemies();
    }
    ASSERT_FALSE(placed.empty()) << "no wave placed an enemy";
    EXPECT_EQ(GameManager::instance()->EnemiesOnScreen, static_cast<int>(placed.size()));
    for (Enemy* e : placed) {
        float d = Horizontal(e->gameObject().transform().position(), player.transform().position());
        // The ring lies at 14.5 units with 2.5 to spare on both sides, so a distance of 13 passes
        // while 11 or 18 fails.
        EXPECT_GT(d, 14.5f - 2.5f) << "placed inside the ring";
        EXPECT_LT(d, 14.5f + 2.5f) << "placed outside the ring";
    }
    float nearest = 1e9f;
    // Keeps the smallest distance seen in up to 600 frames, 10 seconds. The enemies are listed
    // again each frame because later waves add to them and pointers from an earlier frame may be
    // out of date.
    for (int frame = 0; frame < 600 && nearest > 2.5f; ++frame) {
        RunFrames(1, kFrame);
        for (Enemy* e : ActiveEnemies()) {
            nearest = std::min(nearest, Horizontal(e->gameObject().transform().position(),
                                                   player.transform().position()));
        }
        // Checked on every frame, so a counter that drifts from the real number is caught when it
        // happens and not only at the end.
        ASSERT_EQ(GameManager::instance()->EnemiesOnScreen,
                  static_cast<int>(ActiveEnemies().size()));
    }
    EXPECT_LE(nearest, 2.5f) << "the enemies never reached the player";
}

}  // namespace
}  // namespace orvo::test
