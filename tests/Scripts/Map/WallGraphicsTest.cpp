/*
 * Tests which pieces of a wall are shown, given the cells that hold rooms. Each test fills Cells
 * by hand and calls ToggleStuff for a wall at cell (3, 0), so no dungeon is generated. A piece is
 * decided by its own offsets, whatever the other pieces of the wall do.
 */
#include <gtest/gtest.h>

#include "Scripts/Map/DungeonFixture.h"

namespace orvo::test {
namespace {

// A wall at cell (3, 0) with one piece, beside rooms on given cells.
TEST_F(DungeonTest, PieceShowsWhenAnyOffsetPointsBackToARoom) {
    // An offset leads from a room to the wall, so the cell looked up is the wall's minus the
    // offset: (3, 0) - (1, 1) = (2, -1) in the diagonal case. One match is enough. startsActive is
    // the opposite of shown in each case, so ToggleStuff has to change the piece.
    const struct {
        const char* what;
        std::vector<Vector2> offsets;
        std::vector<Vector2> rooms;
        bool startsActive;
        bool shown;
    } cases[] = {
        {"room on the -x side", {{1, 0}}, {{2, 0}}, false, true},
        {"room on the +x side only", {{1, 0}}, {{4, 0}}, true, false},
        {"either side, room at -x", {{1, 0}, {-1, 0}}, {{2, 0}}, false, true},
        {"either side, room at +x", {{1, 0}, {-1, 0}}, {{4, 0}}, false, true},
        {"room on the +y side", {{0, -1}}, {{3, 1}}, false, true},
        {"diagonal room", {{1, 1}}, {{2, -1}}, false, true},
        {"no offsets", {}, {{2, 0}, {4, 0}}, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        dm_->Cells = c.rooms;
        GameObject& wall = CreateGameObject("Wall");
        GameObject& piece = CreateGameObject("Piece", &wall.transform());
        piece.SetActive(c.startsActive);
        WallGraphics& graphics = wall.AddComponent<WallGraphics>();
        graphics.toggles.push_back({Ref<GameObject>(piece), c.offsets});
        graphics.ToggleStuff(*dm_, {3, 0});
        EXPECT_EQ(piece.activeSelf(), c.shown);
    }
}

TEST_F(DungeonTest, PiecesAreEvaluatedEachOnItsOwn) {
    dm_->Cells = {{2, 0}};
    GameObject& wall = CreateGameObject("Wall");
    WallGraphics& graphics = wall.AddComponent<WallGraphics>();
    GameObject& west = CreateGameObject("West", &wall.transform());
    GameObject& east = CreateGameObject("East", &wall.transform());
    graphics.toggles.push_back({Ref<GameObject>(west), {{1, 0}}});
    graphics.toggles.push_back({Ref<GameObject>(east), {{-1, 0}}});
    graphics.toggles.push_back({Ref<GameObject>(), {{1, 0}}});  // an unset piece is passed over
    graphics.ToggleStuff(*dm_, {3, 0});
    // West looks at (2, 0), where the room is; East looks at (4, 0), which is free.
    EXPECT_TRUE(west.activeSelf());
    EXPECT_FALSE(east.activeSelf());
}

}  // namespace
}  // namespace orvo::test
