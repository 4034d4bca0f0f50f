/*
 * Starts a run on the gameplay screen at a fixed size and checks what the player sees there: the
 * tip of an owned upgrade, the room map and the place of the game-over button. The tests change
 * the game's state directly, run a frame or more so that the interface follows, and then look at
 * the scene's objects. Positions are compared in canvas units, so world points and the pointer are
 * converted through the camera and UILayout.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "Scripts/Map/DungeonManager.h"
#include "Scripts/PlayerUpgradeBar.h"
#include "Scripts/Singletons/PlayerData.h"
#include "Scripts/Singletons/UIManager.h"
#include "Scripts/UI/RoomMap.h"
#include "Scripts/UIFunctionality.h"
#include "Scripts/Upgrades/Upgrade.h"
#include "platform/core/Engine.h"
#include "platform/core/Screen.h"
#include "platform/input/InputSystem.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/UILayout.h"
#include "support/EngineFixture.h"
#include "support/MenuJourney.h"
#include "support/ProcessId.h"

namespace orvo::test {
namespace {

namespace fs = std::filesystem;

// A run on the real gameplay screen, looked at as the player sees it.
class RunScreenScenarioTest : public EngineTest {
  protected:
    // Starts the run by calling the character selection's function directly, without going through
    // the menus. The frames before the call let the first screen come up, and those after it let
    // the run settle.
    void SetUp() override {
        EngineTest::SetUp();
        folder_ =
            fs::path(::testing::TempDir()) / ("orvo_run_screen_" + std::to_string(TestProcessId()));
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        MenuJourney::Start(folder_.string());
        // A fixed size makes the layout rectangles and the projected points independent of the
        // machine the test runs on.
        Screen::NotifyResized(1280, 720);
        RunFrames(3, 1.0 / 60.0);
        FindObjectOfType<UIFunctionality>()->SelectCharacterAndStart(0);
        RunFrames(5, 1.0 / 60.0);
    }
    // The pointer belongs to a singleton, so it is moved back to the corner; left over an element,
    // it could open a tip in the next test.
    void TearDown() override {
        InputSystem::Get().SetPointerPosition({0, 0});
        EngineTest::TearDown();
        MenuJourney::Finish();
        fs::remove_all(folder_);
    }
    static Entity& player() { return *PlayerData::instance()->PlayerEntity; }
    // Where a point of the world shows on the canvas.
    static Vector2 OnCanvas(Vector3 world) {
        // The projection gives screen coordinates with a depth. The depth is dropped and the rest
        // converted, because UILayout::FrameOf measures its rectangles on the canvas.
        Vector3 screen = Camera::main()->WorldToScreenPoint(world);
        return UILayout::ScreenToCanvas({screen.x, screen.y});
    }

    fs::path folder_;
};

TEST_F(RunScreenScenarioTest, TheOwnedUpgradeUnderThePointerIsNamedWithItsStacks) {
    const std::vector<const Upgrade*>& all = PlayerData::instance()->allUpgrades;
    const Upgrade* listed[2] = {nullptr, nullptr};
    // Applying an upgrade need not add an entry to the player's list, so growth of the list
    // decides. The first two upgrades that lengthen it are kept, and the search stops there.
    for (const Upgrade* u : all) {
        size_t before = player().Upgrades.size();
        u->Apply(player());
        if (player().Upgrades.size() > before) {
            listed[listed[0] ? 1 : 0] = u;
            if (listed[1]) break;
        }
    }
    ASSERT_NE(listed[1], nullptr) << "two upgrades of the catalogue are listed";
    // Adds to the entry already there, which stays the last in the list, and makes the tip read
    // "x2".
    listed[1]->Apply(player());  // a second stack
    RunFrames(2, 1.0 / 60.0);
    const PlayerUpgradeBar& row = *FindObjectOfType<PlayerUpgradeBar>();
    ASSERT_EQ(row.elements().size(), player().Upgrades.size());
    // Counted from the end, since the player may have begun the run with upgrades: with three
    // entries the one wanted is at index 2.
    const size_t second = player().Upgrades.size() - 1;
    UILayout::Frame element;
    ASSERT_TRUE(UILayout::FrameOf(*row.elements()[second], element));

    // A tip that does not exist counts as not shown, so this holds whether the tip is hidden or
    // has yet to be made.
    auto tipShown = [] {
        for (const auto& o : Engine::Get().objects()) {
            if (o->name == "UpgradeTip") return o->activeInHierarchy();
        }
        return false;
    };
    EXPECT_FALSE(tipShown()) << "no tip before the pointer comes";
    InputSystem::Get().SetPointerPosition(UILayout::CanvasToScreen(element.rect.center()));
    RunFrames(1, 1.0 / 60.0);
    std::string tip;
    for (const auto& o : Engine::Get().objects()) {
        // Many objects can be called "Text", so the parent's name picks the right one. The parent
        // is tested for null first because a root object has none.
        if (o->name == "Text" && o->transform().parent() &&
            o->transform().parent()->gameObject().name == "UpgradeTip" && o->activeInHierarchy())
            tip = o->GetComponent<Text>()->text;
    }
    EXPECT_EQ(tip, listed[1]->UpgradeName + " x2\n" + listed[1]->UpgradeShortDescription);

    InputSystem::Get().SetPointerPosition({0, 0});
    RunFrames(1, 1.0 / 60.0);
    EXPECT_FALSE(tipShown()) << "gone with the pointer";
}

TEST_F(RunScreenScenarioTest, TheRoomMapShowsTheRoomsSeenWhenItsOptionIsOn) {
    RoomMap& map = *FindObjectOfType<RoomMap>();
    const DungeonManager& dungeon = *FindObjectOfType<DungeonManager>();
    // The walk below uses cells 1 and 2, which together with the start room make the three rooms
    // expected.
    ASSERT_GE(dungeon.Cells.size(), 3u);
    GameObject& frame = *map.Frame;
    EXPECT_FALSE(frame.activeSelf()) << "off on a first start";
    EXPECT_EQ(map.RoomsSeen(), 1) << "the start room, counted with the map off too";

    PlayerPrefs::SetInt(RoomMap::kKey, 1);
    RunFrames(1, 1.0 / 60.0);
    EXPECT_TRUE(frame.activeSelf());
    GameObject& body = *PlayerData::instance()->PlayerObject;
    // The last step returns to cell 1 to show that a second visit is not counted. A frame follows
    // each move so that the map notes the room before the player is moved on.
    for (size_t i : {size_t{1}, size_t{2}, size_t{1}}) {
        body.transform().SetPosition(dungeon.CellToWorld(dungeon.Cells[i]));
        RunFrames(1, 1.0 / 60.0);
    }
    EXPECT_EQ(map.RoomsSeen(), 3) << "a room seen again counts once";
    int shownTiles = 0;
    // Counts only active tiles, since the panel may also hold tiles for rooms not yet seen.
    for (Transform* tile : map.Panel->transform().children())
        shownTiles += tile->gameObject().activeSelf() ? 1 : 0;
    EXPECT_EQ(shownTiles, 3) << "only the rooms seen are drawn";

    UIManager::instance()->menuState = MenuState::UPGRADESELECT;
    RunFrames(1, 1.0 / 60.0);
    EXPECT_FALSE(frame.activeSelf()) << "not under the level-up choice";
    // Put back before the option is switched off, so that the hidden map checked next can only be
    // due to the option.
    UIManager::instance()->menuState = MenuState::GAMEPLAY;
    PlayerPrefs::SetInt(RoomMap::kKey, 0);
    RunFrames(1, 1.0 / 60.0);
    EXPECT_FALSE(frame.activeSelf());
}

// The gravestone and stain rise where the player fell, at the middle of the view: the game-over
// panel's button keeps clear of them.
TEST_F(RunScreenScenarioTest, TheGameOverButtonLeavesWherePlayerFellInView) {
    // Noted while the player is still alive, so that nothing the death does to the object can
    // shift the spot.
    Vector3 fell = PlayerData::instance()->PlayerObject->transform().position();
    MenuJourney::KillPlayer();
    RunFrames(3, 1.0 / 60.0);
    ASSERT_EQ(UIManager::instance()->menuState, MenuState::DEAD);
    Button* results = MenuJourney::FindButton("ResultsButton");
    ASSERT_NE(results, nullptr);
    UILayout::Frame button;
    ASSERT_TRUE(UILayout::FrameOf(results->gameObject(), button));
    // The stain spreads about a metre round the spot; the stone rises above it and the wisps
    // float up to about three and a half metres.
    for (Vector3 offset :
         {Vector3{0, 0, 0}, Vector3{1, 0, 0}, Vector3{-1, 0, 0}, Vector3{0, 0, -1},
          Vector3{0, 0, 1}, Vector3{0, 1.5f, 0}, Vector3{0, 2.5f, 0}, Vector3{0, 3.6f, 0}}) {
        // Both the point and the button's rectangle are in canvas units here. The highest offset,
        // 3.6, lies just above the wisps' three and a half metres.
        Vector2 p = OnCanvas(fell + offset);
        EXPECT_FALSE(button.rect.Contains(p))
            << "the button covers the spot at " << offset.x << ", " << offset.y << ", " << offset.z;
    }
}

}  // namespace
}  // namespace orvo::test
