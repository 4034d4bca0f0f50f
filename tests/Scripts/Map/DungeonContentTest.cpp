/*
 * Checks the game's content files: the shipped set must load into a layout with the rooms and
 * walls a dungeon needs, and a set with a deliberate mistake must be refused with an error that
 * points at it. The second test runs a table of text edits; for each it takes a new copy, applies
 * the edit, loads, and looks for the expected words in the error. The edits quote the JSON
 * literally, so a change to the shipped text, even in its spacing, has to be followed here.
 */
#include <gtest/gtest.h>

#include <string>

#include "authoring/content/GameContent.h"
#include "support/ContentCopyFixture.h"

namespace orvo::test {
namespace {

using DungeonContentTest = ContentCopyTest;

TEST_F(DungeonContentTest, ShippedDungeonHasItsRoomsAndWalls) {
    // ASSERT rather than EXPECT: the checks below read the loaded layout, which means nothing
    // after a failed load.
    ASSERT_EQ(LoadError(), "");
    const GameplayLayout& l = GameContent::gameplay();
    EXPECT_NE(l.rooms.startRoom, nullptr);
    EXPECT_NE(l.rooms.endRoom, nullptr);
    EXPECT_GE(l.rooms.regularRooms.size(), 6u);
    EXPECT_GE(l.walls.walls.size(), 1u);
    EXPECT_EQ(l.dungeon.generator.RoomCount, 15);
    // The width is stated in dungeon.json and the cell size in rooms.json. The two must agree: the
    // last case of the table below has 12 against 10 refused.
    EXPECT_EQ(l.dungeon.generator.RoomWidth, l.rooms.cellSize.x);
}

TEST_F(DungeonContentTest, BrokenDungeonContentIsRefusedNamingTheFileAndField) {
    struct Case {
        const char* file;
        const char* from;
        const char* to;
        const char* expected;
        const char* from2 = nullptr;  // a second change to the same file
        const char* to2 = nullptr;
    };
    // Positions are measured from the middle of a 10 x 10 cell, so its edges lie at 5: a Pillar at
    // x = 4.8 has its centre inside but its body reaching out.
    const Case cases[] = {
        {"rooms.json", R"({"kind": "Brazier", "position": [3.4, 0, 3.4]})",
         R"({"kind": "Brazier", "position": [0.5, 0, 0.5]})",
         "content/rooms.json: startRoom.props[0].position: the Brazier covers the start room's "
         "centre, where the player starts: it must stay on the navigation surface"},
        {"rooms.json", R"({"kind": "Brazier", "position": [3.4, 0, 3.4]})",
         R"({"kind": "Pillar", "position": [4.2, 0, 0.5]})",
         "content/rooms.json: startRoom.props[0].position: the Pillar blocks the middle of a side, "
         "the way into the next room"},
        {"rooms.json", R"({"kind": "Brazier", "position": [3.4, 0, 3.4]})",
         R"({"kind": "Pillar", "position": [4.8, 0, 3.4]})",
         "content/rooms.json: startRoom.props[0].position: the Pillar reaches out of its 10 x 10 "
         "cell"},
        {"rooms.json", R"({"kind": "Brazier", "position": [3.4, 0, 3.4]})",
         R"({"kind": "Fountain", "position": [3.4, 0, 3.4]})",
         "content/rooms.json: startRoom.props[0].kind: no prop kind named 'Fountain' in propKinds"},
        {"rooms.json", R"("regularRooms": [)", R"("regularRooms": [], "spareRooms": [)",
         "content/rooms.json: regularRooms: empty: the dungeon needs at least one regular room"},
        {"walls.json", R"("walls": [)", R"("walls": [], "spareWalls": [)",
         "content/walls.json: walls: empty: the dungeon needs at least one wall piece"},
        {"walls.json", R"({"offset": [1, 0]})", R"({"offset": [0.5, 0]})",
         "content/walls.json: walls[0].toggles[0].requirements[0].offset: must be whole cells"},
        {"dungeon.json", R"("GenerationMethod": "OPEN")", R"("GenerationMethod": "HALLWAYS")",
         "content/dungeon.json: generator.HallwayMin: 8 must be less than HallwayMax (8), the "
         "upper bound of a hallway's length, which is excluded",
         R"("HallwayMin": 6)", R"("HallwayMin": 8)"},
        {"rooms.json", R"("range": 6.5, "flicker": 0.3})", R"("range": 6.5, "flicker": 3})",
         "light.flicker: 3 is out of range (0 to 1)"},
        {"walls.json", R"("range": 6, "flicker": 0.25})", R"("range": 0, "flicker": 0.25})",
         "light.range: 0 is out of range"},
        {"dungeon.json", R"("GenerationMethod": "OPEN")", R"("GenerationMethod": "MAZE")",
         "content/dungeon.json: generator.GenerationMethod"},
        {"dungeon.json", R"("RoomWidth": 10)", R"("RoomWidth": 12)",
         "content/dungeon.json: generator.RoomWidth: 12.000000 does not fit the 10 x 10 cells "
         "rooms.json is laid out for"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.to);
        // Several cases replace the same Brazier text, so each needs a copy without the earlier
        // edit.
        FreshCopy();
        Replace(c.file, c.from, c.to);
        if (c.from2) Replace(c.file, c.from2, c.to2);
        std::string error = LoadError();
        // Looked for as a part of the message, since some cases, such as the light ones, leave out
        // the file name.
        EXPECT_NE(error.find(c.expected), std::string::npos) << error;
    }
}

}  // namespace
}  // namespace orvo::test
