#pragma once

#include <string>
#include <vector>

#include "Scripts/Map/DungeonManager.h"
#include "Scripts/Map/WallGraphics.h"
#include "platform/core/TemplateLibrary.h"
#include "platform/navigation/NavMeshSurface.h"
#include "platform/navigation/NavMeshWalkable.h"
#include "platform/physics/BoxCollider.h"
#include "support/GameFixture.h"

namespace orvo::test {

// A DungeonManager with plain templates: "Start", "End", two regular rooms "Room A" and
// "Room B" (each a walkable 10 x 10 floor), and a wall "Wall" whose WallGraphics has one piece,
// "West piece", shown when a room lies on the wall's -x side (offset (1, 0)). The services are
// those of GameTest, so the player can be moved onto the start room.
class DungeonTest : public GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        start_ = &Room("Start");
        end_ = &Room("End");
        roomA_ = &Room("Room A");
        roomB_ = &Room("Room B");
        Template wall;
        wall.name = "Wall";
        wall.build = [](GameObject& o) {
            GameObject& piece = CreateGameObject("West piece", &o.transform());
            o.AddComponent<WallGraphics>().toggles.push_back(
                {Ref<GameObject>(piece), {Vector2{1, 0}}});
        };
        wall_ = &TemplateLibrary::Register(std::move(wall));
        GameObject& o = CreateGameObject("DungeonManager");
        surface_ = &o.AddComponent<NavMeshSurface>();
        o.SetActive(false);  // generates only when a test asks
        dm_ = &o.AddComponent<DungeonManager>();
        ResetDungeon();
    }

    // A fresh generator's values with the fixture's templates and surface.
    void ResetDungeon() {
        dm_->GenerationMethod = GenerationMethods::OPEN;
        dm_->HallwayMin = 6;
        dm_->HallwayMax = 8;
        dm_->RoomCount = 15;
        dm_->StartRoom = start_;
        dm_->EndRoom = end_;
        dm_->PossibleRegularRooms = {roomA_, roomB_};
        dm_->PossibleWalls = {wall_};
        dm_->navMesh = Ref<NavMeshSurface>(*surface_);
    }

    static const Template& Room(const char* name) {
        Template t;
        t.name = name;
        t.build = [](GameObject& o) {
            GameObject& floor = CreateGameObject("Floor", &o.transform());
            BoxCollider& box = floor.AddComponent<BoxCollider>();
            box.size = {10, 1, 10};
            box.center = {0, -0.5f, 0};
            floor.AddComponent<NavMeshWalkable>();
        };
        return TemplateLibrary::Register(std::move(t));
    }

    // The placed objects built from `name`, in placement order.
    std::vector<GameObject*> Placed(const std::string& name) const {
        std::vector<GameObject*> out;
        for (const Ref<GameObject>& r : dm_->PlacedRooms) {
            if (r.get() && r->name == name) out.push_back(r.get());
        }
        return out;
    }
    std::vector<GameObject*> RegularRooms() const {
        std::vector<GameObject*> a = Placed("Room A");
        std::vector<GameObject*> b = Placed("Room B");
        a.insert(a.end(), b.begin(), b.end());
        return a;
    }
    static bool Has(const std::vector<Vector2>& cells, Vector2 c) {
        for (const Vector2& k : cells) {
            if (k == c) return true;
        }
        return false;
    }
    // Every free cell beside the set, each once.
    std::vector<Vector2> ExpectedBorder() const {
        std::vector<Vector2> border;
        for (const Vector2& c : dm_->Cells) {
            for (Vector2 side : {Vector2{1, 0}, Vector2{-1, 0}, Vector2{0, 1}, Vector2{0, -1}}) {
                Vector2 n = c + side;
                if (!Has(dm_->Cells, n) && !Has(border, n)) border.push_back(n);
            }
        }
        return border;
    }
    // The cells that the objects built from `name` stand on.
    std::vector<Vector2> CellsOf(const std::string& name) const {
        std::vector<Vector2> out;
        for (GameObject* o : Placed(name)) {
            Vector3 p = o->transform().position();
            out.push_back({(p.x - dm_->StartingOrigin.x) / dm_->RoomWidth,
                           (p.z - dm_->StartingOrigin.y) / dm_->RoomLength});
        }
        return out;
    }

    DungeonManager* dm_ = nullptr;
    NavMeshSurface* surface_ = nullptr;
    const Template* start_ = nullptr;
    const Template* end_ = nullptr;
    const Template* roomA_ = nullptr;
    const Template* roomB_ = nullptr;
    const Template* wall_ = nullptr;
};

}  // namespace orvo::test
