/*
 * Tests how a dungeon is laid out and placed: cells are grown from (0, 0), rooms are put on them
 * in cell order, and the free cells around them get walls. Many tests set fields of dm_, run
 * GenerateDungeon and read back Cells and PlacedRooms, whose order (start room, regular rooms, end
 * room, walls) the index arithmetic relies on. Others fill Cells by hand and call a single step,
 * such as FillBorder or MarkHallway. Random draws come from one shared sequence, so a test that
 * replays a generation must make the same draws in the same order.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>

#include "Scripts/Map/DungeonFixture.h"
#include "platform/core/Debug.h"
#include "platform/core/Random.h"
#include "platform/navigation/NavMesh.h"

namespace orvo::test {
namespace {

// Neighbours differ by 1 along one axis only: (0, 0) and (1, 1) add up to 2 and do not count.
// Cells are whole numbers, so the exact float comparison holds.
bool Adjacent(Vector2 a, Vector2 b) {
    return std::fabs(a.x - b.x) + std::fabs(a.y - b.y) == 1.0f;
}

// Every cell after the first touches one added before it, and no cell repeats.
void ExpectGrownConnected(const std::vector<Vector2>& cells) {
    for (size_t i = 1; i < cells.size(); ++i) {
        bool touches = false;
        for (size_t j = 0; j < i; ++j) {
            EXPECT_FALSE(cells[i] == cells[j]) << "cell " << i << " repeats cell " << j;
            touches = touches || Adjacent(cells[i], cells[j]);
        }
        EXPECT_TRUE(touches) << "cell " << i << " touches no earlier cell";
    }
}

// RoomCount 15 grows 14 cells, one less than its value; the start and end rooms take the first and
// the last, which leaves 12 regular rooms.
TEST_F(DungeonTest, DefaultDungeonHasFourteenCellsTwelveRoomsAndOneWallPerFreeSide) {
    for (uint32_t seed : {1u, 2u, 3u, 4u, 5u}) {
        SCOPED_TRACE(seed);
        Random::InitState(seed);
        dm_->GenerateDungeon();
        ASSERT_EQ(dm_->Cells.size(), 14u);
        EXPECT_EQ(dm_->Cells.front(), (Vector2{0, 0}));
        ExpectGrownConnected(dm_->Cells);
        ASSERT_EQ(dm_->SpecialCells.size(), 2u);
        EXPECT_EQ(dm_->SpecialCells[0], (Vector2{0, 0}));
        EXPECT_EQ(dm_->SpecialCells[1], dm_->Cells.back());

        EXPECT_EQ(CellsOf("Start"), std::vector<Vector2>{Vector2(0, 0)});
        EXPECT_EQ(CellsOf("End"), std::vector<Vector2>{dm_->Cells.back()});
        std::vector<GameObject*> rooms = RegularRooms();
        ASSERT_EQ(rooms.size(), 12u);
        // Regular rooms come in cell order, between the start room and the end room.
        for (size_t i = 0; i < 12; ++i) {
            GameObject* placed = dm_->PlacedRooms[i + 1].get();
            Vector3 p = placed->transform().position();
            EXPECT_EQ((Vector2{p.x / 10, p.z / 10}), dm_->Cells[i + 1]);
            EXPECT_EQ(placed->transform().parent(), &dm_->Root->transform());
        }
        EXPECT_EQ(dm_->PlacedRooms[13]->name, "End");
        // Walls: exactly the free side neighbours, each once, in border order.
        EXPECT_EQ(CellsOf("Wall"), ExpectedBorder());
        // The list must start afresh with each generation, since the loop runs five of them on the
        // same manager.
        EXPECT_EQ(dm_->PlacedRooms.size(), 14u + ExpectedBorder().size());
    }
}

// Growth goes on while there are fewer than RoomCount - 1 cells; for 2 the start cell alone
// already meets that, and the other counts give lower bounds still. The only cell is both first
// and last, so the start and end rooms share it and four walls surround it.
TEST_F(DungeonTest, TinyRoomCountsKeepOnlyTheStartCellWithTheEndRoomOnIt) {
    for (int count : {2, 1, 0, -3}) {
        SCOPED_TRACE(count);
        dm_->RoomCount = count;
        dm_->GenerateDungeon();
        EXPECT_EQ(dm_->Cells, std::vector<Vector2>{Vector2(0, 0)});
        EXPECT_TRUE(RegularRooms().empty());
        EXPECT_EQ(CellsOf("End"), std::vector<Vector2>{Vector2(0, 0)});
        EXPECT_EQ(dm_->SpecialCells, (std::vector<Vector2>{{0, 0}, {0, 0}}));
        EXPECT_EQ(CellsOf("Wall").size(), 4u);
    }
}

TEST_F(DungeonTest, HallwaysEndWithRoomCountOrOneLessCells) {
    dm_->GenerationMethod = GenerationMethods::HALLWAYS;
    std::set<size_t> sizes;
    // Forty seeds, so that both sizes turn up: the last hallway can carry the count past 14, but
    // it stops at RoomCount, 15.
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        Random::InitState(seed);
        dm_->GenerateDungeon();
        ASSERT_TRUE(dm_->Cells.size() == 14u || dm_->Cells.size() == 15u) << dm_->Cells.size();
        ExpectGrownConnected(dm_->Cells);
        sizes.insert(dm_->Cells.size());
        Engine::Get().Frame(0.02);  // the previous generation's objects go
    }
    EXPECT_EQ(sizes.size(), 2u) << "both ends of the bound occur";
    // MarkHallway logs this line. A hallway adds at most 7 cells, as HallwayMax 8 is excluded, so
    // one brings the start cell to 8 at most and a generation needs at least two.
    EXPECT_GT(Debug::Count("Successfully did it!"), 40u);
}

// With the cells (0, 0) and (2, 0), a hallway started at (1, 0) leaves (0, 0) behind it, runs
// over (2, 0) and goes on: (1, 0), (3, 0), (4, 0) ... up to its length. The start and the length
// are drawn by the generator; the seed is searched so that the start is (1, 0).
TEST_F(DungeonTest, HallwayRunsOverOccupiedCellsAndStopsAtRoomCount) {
    struct Case {
        int roomCount;
        size_t expectedCells;  // 0: all the hallway's free cells
    };
    for (Case c : {Case{40, 0}, Case{4, 4}}) {
        SCOPED_TRACE(c.roomCount);
        uint32_t seed = 0;
        int length = 0;
        // Length 0 doubles as "not found yet", which works because a drawn length is at least
        // HallwayMin, 6. (1, 0) touches both cells and so makes up 2 of the 8 candidates: about
        // one seed in four fits.
        for (uint32_t s = 1; s < 1000 && length == 0; ++s) {
            Random::InitState(s);
            dm_->Cells = {{0, 0}, {2, 0}};
            // The start is drawn before the length, as in MarkHallway; swapped, the seed found
            // here would give a different hallway there.
            Vector2 start = dm_->GetRandomAdjecentCell();
            int drawn = Random::Range(dm_->HallwayMin, dm_->HallwayMax);
            if (start == Vector2(1, 0)) {
                seed = s;
                length = drawn;
            }
        }
        ASSERT_GT(length, 0);
        Random::InitState(seed);
        dm_->Cells = {{0, 0}, {2, 0}};
        dm_->RoomCount = c.roomCount;
        dm_->MarkHallway();
        std::vector<Vector2> expected = {{0, 0}, {2, 0}, {1, 0}};
        // The hallway covers x = 1 to its length. The cell at x = 2 is there already: it uses up a
        // step but is not added again, so a length of 6 adds x = 1, 3, 4, 5 and 6. With RoomCount
        // 4 only 1 and 3 are added.
        for (int x = 3; x < 1 + length; ++x) expected.push_back({static_cast<float>(x), 0});
        if (c.expectedCells) expected.resize(c.expectedCells);
        EXPECT_EQ(dm_->Cells, expected);
        EXPECT_EQ(Debug::LastLine(), "Successfully did it!");
    }
}

// One generation draws, in this order: the growth (one index per cell), then per regular room in
// cell order a template index and a turn, then per border cell a wall index, and nothing else.
// The same seed is replayed through the bare draws and must place the same things.
TEST_F(DungeonTest, RandomDrawsComeAsGrowthThenRoomTemplateAndTurnThenOneWallPerBorderCell) {
    // A second wall template makes the wall draw visible: with one template the index could only
    // be 0.
    Template wallB;
    wallB.name = "Wall B";
    dm_->PossibleWalls.push_back(&TemplateLibrary::Register(std::move(wallB)));
    constexpr uint32_t kSeed = 11;
    Random::InitState(kSeed);
    dm_->GenerateDungeon();
    const std::vector<Vector2> cells = dm_->Cells;
    // The draw after the generation marks how far it moved the random sequence; the replay must
    // arrive at the same value.
    const float next = Random::value();

    Random::InitState(kSeed);
    // Overwrites the manager's cells, which is why the generated ones were copied first. The start
    // cell takes no draw.
    dm_->Cells = {{0, 0}};
    while (static_cast<int>(dm_->Cells.size()) < dm_->RoomCount - 1) {
        dm_->Cells.push_back(dm_->GetRandomAdjecentCell());
    }
    ASSERT_EQ(dm_->Cells, cells);
    const size_t rooms = cells.size() - 2;
    for (size_t i = 0; i < rooms; ++i) {
        SCOPED_TRACE(i);
        // Index and turn are drawn in separate statements, which fixes their order. Upper bounds
        // are excluded, so the index is 0 or 1 and the turn 0, 90, 180 or 270.
        int index = Random::Range(0, 2);
        int turn = Random::Range(0, 4) * 90;
        GameObject* room = dm_->PlacedRooms[i + 1].get();
        EXPECT_EQ(room->name, index == 0 ? "Room A" : "Room B");
        // Rounding absorbs float error, and the remainder brings a reading such as 359.99, rounded
        // to 360, back to 0.
        EXPECT_EQ(static_cast<int>(std::lround(room->transform().eulerAngles().y)) % 360, turn);
    }
    const std::vector<Vector2> border = ExpectedBorder();
    ASSERT_EQ(dm_->PlacedRooms.size(), rooms + 2 + border.size());
    for (size_t i = 0; i < border.size(); ++i) {
        SCOPED_TRACE(i);
        const char* expected = Random::Range(0, 2) == 0 ? "Wall" : "Wall B";
        EXPECT_EQ(dm_->PlacedRooms[rooms + 2 + i]->name, expected);
    }
    EXPECT_EQ(Random::value(), next) << "the generation drew something else as well";
}

// (1, 0) touches (0, 0), (2, 0) and (1, 1); (-1, 0) touches (0, 0) only.
TEST_F(DungeonTest, FreeCellTouchingThreeCellsIsDrawnThreeTimesAsOften) {
    dm_->Cells = {{0, 0}, {2, 0}, {1, 1}};
    std::map<std::pair<float, float>, int> drawn;
    // The expected counts are 24000 * 3 / 12 = 6000 and 24000 / 12 = 2000. This test sets no seed,
    // so the tolerances are wide: 0.015 allows 360 draws either way, more than five standard
    // deviations of about 67.
    constexpr int kDraws = 24000;
    for (int i = 0; i < kDraws; ++i) {
        Vector2 c = dm_->GetRandomAdjecentCell();
        EXPECT_FALSE(Has(dm_->Cells, c));
        ++drawn[{c.x, c.y}];
    }
    // 12 listed candidates: (1, 0) three times, (-1, 0) once.
    float three = static_cast<float>(drawn[{1, 0}]);
    float one = static_cast<float>(drawn[{-1, 0}]);
    EXPECT_NEAR(three / kDraws, 3.0f / 12.0f, 0.015f);
    EXPECT_NEAR(one / kDraws, 1.0f / 12.0f, 0.01f);
    EXPECT_NEAR(three / one, 3.0f, 0.35f);
    EXPECT_EQ(dm_->Cells.size(), 3u) << "drawing does not add the cell";
}

// A quarter turn would lay a 10 x 20 room across the neighbouring cells; a half turn keeps its
// footprint.
TEST_F(DungeonTest, OblongCellsTurnRoomsOnlyByHalfTurnsAndSquareCellsByQuarterTurns) {
    struct Case {
        float width, length;
        std::set<int> turns;
    };
    for (const Case& c : {Case{10, 20, {0, 180}}, Case{10, 10, {0, 90, 180, 270}}}) {
        SCOPED_TRACE(c.length);
        dm_->RoomWidth = c.width;
        dm_->RoomLength = c.length;
        // 60 gives 59 cells and 57 regular rooms, enough that missing one of the four turns by
        // chance is less likely than one in a million.
        dm_->RoomCount = 60;
        dm_->GenerateDungeon();
        std::set<int> seen;
        for (GameObject* room : RegularRooms()) {
            Vector3 e = room->transform().eulerAngles();
            EXPECT_NEAR(e.x, 0.0f, 0.01f);
            EXPECT_NEAR(e.z, 0.0f, 0.01f);
            seen.insert(static_cast<int>(std::lround(e.y)) % 360);
        }
        EXPECT_EQ(seen, c.turns);
        Engine::Get().Frame(0.02);
    }
}

TEST_F(DungeonTest, CellsStandAtTheirCellSizeFromTheStartingOrigin) {
    dm_->RoomWidth = 10;
    dm_->RoomLength = 20;
    // Cell (2, -1) lies at x = 2 * 10 and z = -1 * 20. The origin's y is added to the world z, so
    // origin (3, -4) gives (23, 0, -24).
    const struct {
        Vector2 origin;
        Vector3 expected;
    } cases[] = {{{0, 0}, {20, 0, -20}}, {{3, -4}, {23, 0, -24}}};
    for (const auto& c : cases) {
        dm_->StartingOrigin = c.origin;
        dm_->GenerateDungeon();  // a root to place under
        dm_->PlaceRoom({2, -1});
        Vector3 p = dm_->PlacedRooms.back()->transform().position();
        EXPECT_EQ(p, c.expected);
        EXPECT_EQ(dm_->CellToWorld({2, -1}), c.expected);
        // The start room stands on the origin itself.
        EXPECT_EQ(dm_->PlacedRooms.front()->transform().position(),
                  (Vector3{c.origin.x, 0, c.origin.y}));
    }
}

TEST_F(DungeonTest, RoomToCellTakesTheOriginOffAfterDividing) {
    dm_->RoomWidth = 10;
    dm_->RoomLength = 20;
    EXPECT_EQ(dm_->RoomToCell({20, 5, -20}), (Vector2{2, -1}));
    dm_->StartingOrigin = {10, 20};
    EXPECT_EQ(dm_->RoomToCell({30, 0, 0}), (Vector2{-7, -20}));
}

TEST_F(DungeonTest, StraightDungeonIsWalledOnItsSidesAndEndsButNotAtTheCorners) {
    dm_->GenerateDungeon();
    // Replaces the generated cells by a row of four. The generation's own objects stay in
    // PlacedRooms, so the size taken next marks where the new walls begin.
    dm_->Cells = {{0, 0}, {1, 0}, {2, 0}, {3, 0}};
    size_t before = dm_->PlacedRooms.size();
    dm_->FillBorder();
    std::vector<Vector2> walls;
    for (size_t i = before; i < dm_->PlacedRooms.size(); ++i) {
        Vector3 p = dm_->PlacedRooms[i]->transform().position();
        walls.push_back({p.x / 10, p.z / 10});
    }
    // Cells are taken in turn, and the sides of each in the order +x, -x, +y, -y, leaving out
    // occupied cells: (0, 0) gives (-1, 0), (0, 1) and (0, -1).
    std::vector<Vector2> expected = {{-1, 0}, {0, 1},  {0, -1}, {1, 1}, {1, -1},
                                     {2, 1},  {2, -1}, {4, 0},  {3, 1}, {3, -1}};
    EXPECT_EQ(walls, expected);
    for (Vector2 corner : {Vector2{-1, 1}, Vector2{-1, -1}, Vector2{4, 1}, Vector2{4, -1}}) {
        EXPECT_FALSE(Has(walls, corner)) << corner.x << ", " << corner.y;
    }
}

// The flags stand for +x, -x, +y and -y, each true when that neighbour is in Cells. The cell asked
// about need not be in Cells itself, as (5, 5) shows.
TEST_F(DungeonTest, CheckAdjecentCellsReportsTheFourSidesInOrder) {
    const struct {
        std::vector<Vector2> cells;
        Vector2 cell;
        std::array<bool, 4> expected;
    } cases[] = {
        {{{0, 0}, {1, 0}}, {0, 0}, {true, false, false, false}},
        {{{0, 0}, {1, 0}}, {1, 0}, {false, true, false, false}},
        {{{0, 0}, {0, 1}, {0, -1}}, {0, 0}, {false, false, true, true}},
        {{{0, 0}}, {5, 5}, {false, false, false, false}},
    };
    for (const auto& c : cases) {
        dm_->Cells = c.cells;
        EXPECT_EQ(dm_->CheckAdjecentCells(c.cell), c.expected);
    }
}

TEST_F(DungeonTest, WallsAreDressedByTheirNeighboursAsTheyArePlaced) {
    dm_->RoomCount = 1;
    dm_->GenerateDungeon();  // one cell at (0, 0): walls at (1, 0), (-1, 0), (0, 1), (0, -1)
    std::map<std::pair<float, float>, bool> shown;
    // The test does not call ToggleStuff: the pieces must already be set when GenerateDungeon
    // returns.
    for (GameObject* wall : Placed("Wall")) {
        Vector3 p = wall->transform().position();
        GameObject& piece = wall->GetComponent<WallGraphics>()->toggles[0].toggle.get()[0];
        shown[{p.x / 10, p.z / 10}] = piece.activeSelf();
    }
    // The piece's offset (1, 0) points from the room to the wall: only the wall east of the room.
    std::map<std::pair<float, float>, bool> expected = {
        {{1, 0}, true}, {{-1, 0}, false}, {{0, 1}, false}, {{0, -1}, false}};
    EXPECT_EQ(shown, expected);
}

TEST_F(DungeonTest, GenerationOnTheFirstFrameMovesThePlayerAndBuildsTheSurface) {
    GameObject& player = CreateGameObject("Player");
    player.transform().SetPosition({40, 3, 40});
    playerData().PlayerObject = Ref<GameObject>(player);
    dm_->StartingOrigin = {5, -5};
    // Origin and player are set before the manager is activated, since the generation in the next
    // frame uses both.
    dm_->gameObject().SetActive(true);
    RunFrames(1);
    EXPECT_EQ(dm_->Cells.size(), 14u);
    EXPECT_EQ(player.transform().position(), (Vector3{5, 0, -5}));
    EXPECT_EQ(Debug::Count("NavMesh Built"), 1u);
    // A hit within 0.5 of the start room's centre shows that its floor became part of the surface.
    NavMeshHit hit;
    EXPECT_TRUE(NavMesh::SamplePosition({5, 0, -5}, hit, 0.5f, NavMesh::AllAreas));
}

TEST_F(DungeonTest, RegenerationReplacesThePlacedObjectsAndLeavesTheOldRootEmpty) {
    dm_->GenerateDungeon();
    std::vector<Ref<GameObject>> first = dm_->PlacedRooms;
    Ref<GameObject> firstRoot = dm_->Root;
    RunFrames(1);
    dm_->BuildDungeonButton();
    EXPECT_NE(dm_->Root.get(), firstRoot.get());
    EXPECT_EQ(dm_->Cells.size(), 14u);
    EXPECT_EQ(Debug::Count("NavMesh Built"), 2u);
    // The old objects are expected to be gone after this frame, and their Refs then read as null.
    RunFrames(1);
    for (const Ref<GameObject>& old : first) EXPECT_EQ(old.get(), nullptr);
    ASSERT_NE(firstRoot.get(), nullptr) << "the earlier root stays in the scene";
    EXPECT_EQ(firstRoot->name, "DungeonRoot");
    EXPECT_EQ(firstRoot->transform().childCount(), 0);
    for (const Ref<GameObject>& placed : dm_->PlacedRooms) ASSERT_NE(placed.get(), nullptr);
}

// Broken authored data never hangs or crashes the generation; each fault is logged plainly.
TEST_F(DungeonTest, MissingTemplatesAndAFailedSurfaceBuildAreLogged) {
    struct Case {
        const char* what;
        void (*spoil)(DungeonManager&);
        const char* logged;
    };
    const Case cases[] = {
        {"no regular rooms", [](DungeonManager& d) { d.PossibleRegularRooms.clear(); },
         "DungeonManager: PossibleRegularRooms is empty; no room is placed"},
        {"no walls", [](DungeonManager& d) { d.PossibleWalls.clear(); },
         "DungeonManager: PossibleWalls is empty; the dungeon has no walls"},
        {"no surface", [](DungeonManager& d) { d.navMesh = {}; },
         "DungeonManager: no navigation surface is set; the dungeon has none"},
        {"hallways of no length",
         [](DungeonManager& d) {
             d.GenerationMethod = GenerationMethods::HALLWAYS;
             // Range(0, 1) can only give 0. Without the one-cell fallback no hallway would add a
             // cell, and growth would never reach its count.
             d.HallwayMin = 0;
             d.HallwayMax = 1;
         },
         "DungeonManager: HallwayMin 0 and HallwayMax 1 never give a hallway of a cell or more; "
         "laying one cell instead"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Undoes the previous case's damage, so that one fault is tested at a time.
        ResetDungeon();
        c.spoil(*dm_);
        dm_->GenerateDungeon();
        EXPECT_GE(dm_->Cells.size(), 14u);
        EXPECT_TRUE(Debug::Contains(c.logged));
    }
}

TEST_F(DungeonTest, SurfaceThatComesOutEmptyIsReportedAsAnError) {
    Template bare;
    bare.name = "Bare";
    // A template without a build function places an object with no walkable floor. The fixture's
    // wall has none either, so there is nothing to make a surface from.
    const Template* nothing = &TemplateLibrary::Register(bare);
    dm_->StartRoom = dm_->EndRoom = nothing;
    dm_->PossibleRegularRooms = {nothing};
    dm_->GenerateDungeon();
    EXPECT_TRUE(Debug::Contains("DungeonManager: the navigation surface came out empty"));
    // The build is logged even when nothing comes of it; NavMesh::isBuilt tells whether there is a
    // surface.
    EXPECT_EQ(Debug::Count("NavMesh Built"), 1u);
    EXPECT_FALSE(NavMesh::isBuilt());
}

}  // namespace
}  // namespace orvo::test
