/*
 * Turns the wall content into templates, one per wall piece, that can build the piece as game
 * objects. Load reads and checks all designs first and registers templates only if reading the
 * pieces raised no problem. Each template's build function keeps its design and the cell size and
 * calls Build, which makes the collider, the visible block, the decoration and the switchable
 * parts.
 */
#include "authoring/content/WallContent.h"

#include <cmath>
#include <memory>

#include "Scripts/Map/WallGraphics.h"
#include "platform/core/Engine.h"
#include "platform/core/Layers.h"
#include "platform/core/TemplateLibrary.h"
#include "platform/physics/BoxCollider.h"

namespace orvo {

namespace {

WallToggleDesign ReadToggle(const ContentNode& n) {
    n.ExpectOnly({"name", "requirements", "parts"});
    WallToggleDesign t;
    t.name = n.String("name");
    for (const ContentNode& r : n.Array("requirements")) {
        r.ExpectOnly({"offset"});
        Vector2 offset = r.Vector2Value("offset");
        // Cells are whole numbers and compared exactly: a fractional offset never matches.
        if (offset.x != std::round(offset.x) || offset.y != std::round(offset.y))
            r.Fail("offset", "must be whole cells");
        t.requirements.push_back(offset);
    }
    // Has limits this message to a list that is present but empty.
    if (t.requirements.empty() && n.Has("requirements")) {
        n.Fail("requirements", "empty: the piece would never show");
    }
    t.parts = PrimitiveModel::Read(n, "parts");
    return t;
}

WallDesign ReadWall(const ContentNode& n) {
    n.ExpectOnly({"name", "height", "color", "parts", "toggles"});
    WallDesign w;
    w.name = n.String("name");
    w.height = n.Float("height", w.height, 0.5f, 20.0f);
    w.color = n.ColorValue("color", w.color);
    w.parts = PrimitiveModel::Read(n, "parts", true);
    for (const ContentNode& t : n.Array("toggles", true)) w.toggles.push_back(ReadToggle(t));
    return w;
}

}  // namespace

// Fills a fresh object with one wall piece. The block stands on the object's origin: a 10 by 10
// cell with height 2.2 gives a box of 10 x 2.2 x 10 centred at height 1.1, so it spans 0 to 2.2.
// The cell's y is the depth along z.
void WallContent::Build(GameObject& wall, const WallDesign& design, Vector2 cell) {
    // The mouse ray may meet the wall tops as well as the floors.
    wall.layer = Layers::kMouseRaycast;
    BoxCollider& box = wall.AddComponent<BoxCollider>();
    box.size = {cell.x, design.height, cell.y};
    box.center = {0, design.height * 0.5f, 0};
    // The visible block is a child of its own because it is stretched to the box size; scaling the
    // wall itself would stretch the decoration and the toggles too.
    GameObject& mass = CreateGameObject("Mass", &wall.transform());
    mass.transform().SetLocalPosition(box.center);
    mass.transform().SetLocalScale(box.size);
    mass.AddComponent<MeshRenderer>(PrimitiveMesh::Cube, design.color);
    PrimitiveModel::Build(wall, design.parts);
    WallGraphics& graphics = wall.AddComponent<WallGraphics>();
    for (const WallToggleDesign& t : design.toggles) {
        GameObject& piece = CreateGameObject(t.name, &wall.transform());
        PrimitiveModel::Build(piece, t.parts);
        graphics.toggles.push_back({Ref<GameObject>(piece), t.requirements});
    }
}

WallTemplates WallContent::Load(const ContentNode& walls) {
    walls.ExpectOnly({"cellSize", "walls"});
    WallTemplates out;
    out.cellSize = walls.Vector2Value("cellSize", out.cellSize);
    if (out.cellSize.x < 2 || out.cellSize.y < 2)
        walls.Fail("cellSize", "both sides must be 2 or more");
    std::vector<ContentNode> list = walls.Array("walls");
    if (list.empty() && walls.Has("walls")) {
        walls.Fail("walls", "empty: the dungeon needs at least one wall piece");
    }
    ContentErrors& errors = walls.errors();
    // Remembered so that only problems raised while reading the pieces count below, not those
    // already in the shared collection.
    size_t before = errors.problems().size();
    std::vector<WallDesign> designs;
    for (const ContentNode& w : list) {
        designs.push_back(ReadWall(w));
        // Compares the new piece with the earlier ones only; the bound i + 1 leaves out the piece
        // itself, which is last.
        for (size_t i = 0; i + 1 < designs.size(); ++i) {
            if (designs[i].name == designs.back().name)
                w.Fail("name", "a second wall piece named '" + designs.back().name + "'");
        }
    }
    // Leaves the template list empty, so no piece from a faulty list gets registered.
    if (errors.problems().size() != before) return out;
    Vector2 cell = out.cellSize;
    for (WallDesign& design : designs) {
        // The build function runs after this call has ended, so it shares ownership of the design
        // instead of referring to the local list, whose entry is moved out here.
        auto shared = std::make_shared<const WallDesign>(std::move(design));
        Template t;
        t.name = shared->name;
        t.build = [shared, cell](GameObject& o) { WallContent::Build(o, *shared, cell); };
        out.walls.push_back(&TemplateLibrary::Register(std::move(t)));
    }
    return out;
}

}  // namespace orvo
