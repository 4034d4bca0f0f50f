/*
 * Turns the rooms content into registered templates, and later builds a room's objects from them.
 * RoomContent::Load reads the prop kinds first, because rooms refer to them by name, then reads
 * every room and checks where its blocking props stand. Rooms are registered only after all of
 * them have been read without a new problem. Each template keeps a shared, constant RoomDesign,
 * and its build function passes that to RoomContent::Build, which adds the floor, the decoration
 * and the props. The checks and the built objects use the same room space: the origin is the
 * middle of the cell, with the floor's top at height 0.
 */
#include "authoring/content/RoomContent.h"

#include <cmath>
#include <memory>

#include "Scripts/FadeProps.h"
#include "platform/core/Engine.h"
#include "platform/core/Layers.h"
#include "platform/core/TemplateLibrary.h"
#include "platform/math/Mathf.h"
#include "platform/navigation/NavMeshWalkable.h"
#include "platform/physics/BoxCollider.h"

namespace orvo {

namespace {

// The box a prop's collider covers on the floor, in room space.
struct Footprint {
    // x and z are the centre, halfX and halfZ the reach to either side along the room's axes. A
    // turned prop is therefore held as its bounding rectangle, not as its exact outline.
    float x, z, halfX, halfZ;
};

// Turns the collider's offset with the prop, then takes the bounds of the turned box; height is
// ignored. A collider 2 wide and 1 deep has halves 1 and 0.5. At yaw 90 they swap to 0.5 and 1,
// and at yaw 45 both become 0.707 * 1.5, about 1.06, so slanted props are judged a little larger
// than they are.
Footprint FootprintOf(const PropPlacement& p) {
    float radians = p.yaw * 3.14159265f / 180.0f;
    float c = Mathf::Cos(radians);
    float s = Mathf::Sin(radians);
    Vector3 centre = p.kind.colliderCenter;
    Vector3 half = p.kind.colliderSize * 0.5f;
    // A yaw of psi turns local x into (cos, -sin) and local z into (sin, cos).
    return {p.position.x + centre.x * c + centre.z * s, p.position.z - centre.x * s + centre.z * c,
            std::fabs(c) * half.x + std::fabs(s) * half.z,
            std::fabs(s) * half.x + std::fabs(c) * half.z};
}

Color Shade(Color c, float factor) {
    return {c.r * factor, c.g * factor, c.b * factor, c.a};
}

// Distance from a point to the nearest edge of the rectangle, and 0 for a point inside it, because
// the negative differences are clamped. For a box centred on (3, 0) with halves of 1, the room's
// centre is 3 - 1 = 2 away.
float DistanceTo(const Footprint& f, float x, float z) {
    float dx = std::fmax(std::fabs(x - f.x) - f.halfX, 0.0f);
    float dz = std::fmax(std::fabs(z - f.z) - f.halfZ, 0.0f);
    return std::sqrt(dx * dx + dz * dz);
}

PropKind ReadKind(const ContentNode& n) {
    n.ExpectOnly({"name", "collider", "fade", "parts"});
    PropKind k;
    k.name = n.String("name");
    if (n.Has("collider")) {
        ContentNode c = n.Object("collider");
        c.ExpectOnly({"center", "size"});
        // Having a "collider" object is what makes a prop block; there is no separate flag for it
        // in the content.
        k.blocks = true;
        k.colliderCenter = c.Vector3Value("center", Vector3{});
        k.colliderSize = c.Vector3Value("size");
        if (k.colliderSize.x <= 0 || k.colliderSize.y <= 0 || k.colliderSize.z <= 0)
            c.Fail("size", "every side must be above 0");
    }
    k.fade = n.Bool("fade", false);
    k.parts = PrimitiveModel::Read(n, "parts");
    if (k.parts.empty()) n.Fail("parts", "a prop needs at least one visible part");
    return k;
}

// The result points into the vector, so it holds only until that vector grows or is destroyed. It
// is null when no kind has the name, and the first match wins.
const PropKind* FindKind(const std::vector<PropKind>& kinds, const std::string& name) {
    for (const PropKind& k : kinds) {
        if (k.name == name) return &k;
    }
    return nullptr;
}

// Props must stay inside their cell and leave the centre and the four passages free.
void CheckPlacement(const ContentNode& n, const PropPlacement& p, Vector2 cell, bool startRoom) {
    // Props without a collider skip every check, so they may stand on the centre, in a passage or
    // across the cell's edge.
    if (!p.kind.blocks) return;
    Footprint f = FootprintOf(p);
    float hx = cell.x * 0.5f;
    float hz = cell.y * 0.5f;
    // The cell runs from -hx to hx and from -hz to hz. Touching the edge is allowed: in a cell 10
    // wide, a half width of 0.5 at x = 4.5 reaches exactly 5 and passes.
    if (f.x - f.halfX < -hx || f.x + f.halfX > hx || f.z - f.halfZ < -hz || f.z + f.halfZ > hz) {
        n.Fail("position", "the " + p.kind.name + " reaches out of its " +
                               std::to_string(static_cast<int>(cell.x)) + " x " +
                               std::to_string(static_cast<int>(cell.y)) + " cell");
    }
    if (DistanceTo(f, 0, 0) < RoomContent::kCentreClearance) {
        n.Fail("position", startRoom ? "the " + p.kind.name +
                                           " covers the start room's centre, where the player "
                                           "starts: it must stay on the navigation surface"
                                     : "the " + p.kind.name +
                                           " covers the room's centre, which must stay on the "
                                           "navigation surface");
    }
    // The middles of the four sides, (5, 0), (-5, 0), (0, 5) and (0, -5) in a 10 x 10 cell. A box
    // with halves of 0.5 at (4, 2) is about 1.58 from the first and passes; at (4, 1.5) it is
    // about 1.12 away and fails.
    const Vector2 passages[4] = {{hx, 0}, {-hx, 0}, {0, hz}, {0, -hz}};
    for (const Vector2& m : passages) {
        if (DistanceTo(f, m.x, m.y) < RoomContent::kPassageClearance) {
            n.Fail("position", "the " + p.kind.name +
                                   " blocks the middle of a side, the way into the next room");
            // One message per prop is enough, even when a large one covers several sides.
            break;
        }
    }
}

RoomDesign ReadRoom(const ContentNode& n, const std::vector<PropKind>& kinds, Vector2 cell,
                    bool startRoom) {
    n.ExpectOnly({"name", "floorColor", "floorAccent", "groutColor", "decor", "props"});
    RoomDesign r;
    r.name = n.String("name");
    r.floorColor = n.ColorValue("floorColor", r.floorColor);
    // Falls back to a darker shade of the floor colour just read, not to the struct's own default,
    // so floorColor has to be read first. A red of 0.5 gives 0.46.
    r.floorAccent = n.ColorValue("floorAccent", Shade(r.floorColor, 0.92f));
    r.groutColor = n.ColorValue("groutColor", r.groutColor);
    r.decor = PrimitiveModel::Read(n, "decor", true);
    for (const ContentNode& p : n.Array("props", true)) {
        p.ExpectOnly({"kind", "position", "yaw"});
        std::string kindName = p.String("kind");
        const PropKind* kind = FindKind(kinds, kindName);
        if (!kind) {
            // A placement of an unknown kind is dropped. An empty name gets no message of its own
            // here.
            if (!kindName.empty())
                p.Fail("kind", "no prop kind named '" + kindName + "' in propKinds");
            continue;
        }
        // The placement holds its own copy of the kind, so the finished design does not depend on
        // the list of kinds, which is gone once Load returns.
        PropPlacement placement{*kind, p.Vector3Value("position"), p.Float("yaw", 0.0f)};
        CheckPlacement(p, placement, cell, startRoom);
        r.props.push_back(std::move(placement));
    }
    return r;
}

const Template& RegisterRoom(RoomDesign design, Vector2 cell, float thickness) {
    // The build function can run long after Load has ended, so it shares ownership of the design.
    // The design is constant, which keeps one build from changing the next. The argument is moved
    // from here, hence the name is read through the shared pointer below.
    auto shared = std::make_shared<const RoomDesign>(std::move(design));
    Template t;
    t.name = shared->name;
    t.build = [shared, cell, thickness](GameObject& o) {
        RoomContent::Build(o, *shared, cell, thickness);
    };
    return TemplateLibrary::Register(std::move(t));
}

void BuildFloor(GameObject& room, const RoomDesign& design, Vector2 cell, float thickness) {
    GameObject& floor = CreateGameObject("Floor", &room.transform());
    floor.layer = Layers::kMouseRaycast;
    BoxCollider& box = floor.AddComponent<BoxCollider>();
    box.size = {cell.x, thickness, cell.y};
    // Lowering the box by half its thickness puts its top at height 0, where props stand: a
    // thickness of 1 spans -1 to 0.
    box.center = {0, -thickness * 0.5f, 0};
    floor.AddComponent<NavMeshWalkable>();
    // Four flagstones over dark grout; the grout shows in the joints.
    constexpr float kJoint = 0.08f;
    GameObject& grout = CreateGameObject("Grout", &floor.transform());
    // The grout's top lies 0.02 below the stones' tops. At equal height the two surfaces would
    // flicker against each other.
    grout.transform().SetLocalPosition({0, -thickness * 0.5f - 0.02f, 0});
    grout.transform().SetLocalScale({cell.x, thickness, cell.y});
    grout.AddComponent<MeshRenderer>(PrimitiveMesh::Cube, design.groutColor);
    for (int i = 0; i < 4; ++i) {
        float sx = (i % 2 == 0) ? -1.0f : 1.0f;
        float sz = (i < 2) ? -1.0f : 1.0f;
        GameObject& stone = CreateGameObject("Flagstone", &floor.transform());
        stone.transform().SetLocalPosition(
            {sx * cell.x * 0.25f, -thickness * 0.5f, sz * cell.y * 0.25f});
        // Each stone loses the joint's width in total, half on each side. In a 10 x 10 cell the
        // stones are 4.92 wide, with 0.08 between them and 0.04 left at the cell's edge, so two
        // adjoining cells form a full joint too.
        stone.transform().SetLocalScale(
            {cell.x * 0.5f - kJoint, thickness, cell.y * 0.5f - kJoint});
        // Stones 0 and 3 lie on one diagonal, 1 and 2 on the other, which gives a chequered floor.
        Color c = ((i == 0 || i == 3) ? design.floorColor : design.floorAccent);
        stone.AddComponent<MeshRenderer>(PrimitiveMesh::Cube, c);
    }
}

void BuildProp(GameObject& room, const PropPlacement& p) {
    GameObject& prop = CreateGameObject(p.kind.name, &room.transform());
    prop.transform().SetLocalPosition(p.position);
    prop.transform().SetLocalRotation(Quaternion::Euler({0, p.yaw, 0}));
    // The collider sits on the turned object itself, so its centre and size stay in the prop's own
    // space. FootprintOf repeats that turn by hand and must be kept in step with it.
    if (p.kind.blocks) {
        BoxCollider& box = prop.AddComponent<BoxCollider>();
        box.center = p.kind.colliderCenter;
        box.size = p.kind.colliderSize;
    }
    std::vector<Ref<MeshRenderer>> renderers;
    PrimitiveModel::Build(prop, p.kind.parts, &renderers);
    if (!p.kind.fade) return;
    // Every visible part gets its own FadeProps, since each has its own renderer and colour.
    for (const Ref<MeshRenderer>& r : renderers) {
        FadeProps& fade = r->gameObject().AddComponent<FadeProps>();
        fade.props = r;
        // What the web player and phones show while faded: the part's colour, see-through.
        Color c = r->material().color;
        c.a = FadeProps::kFadedAlpha;
        fade.fallbackMat.color = c;
    }
}

}  // namespace

void RoomContent::Build(GameObject& room, const RoomDesign& design, Vector2 cell, float thickness) {
    BuildFloor(room, design, cell, thickness);
    PrimitiveModel::Build(room, design.decor);
    for (const PropPlacement& p : design.props) BuildProp(room, p);
}

RoomTemplates RoomContent::Load(const ContentNode& rooms) {
    rooms.ExpectOnly(
        {"cellSize", "floorThickness", "propKinds", "startRoom", "endRoom", "regularRooms"});
    RoomTemplates out;
    out.cellSize = rooms.Vector2Value("cellSize", out.cellSize);
    if (out.cellSize.x < 2 || out.cellSize.y < 2)
        rooms.Fail("cellSize", "both sides must be 2 or more");
    float thickness = rooms.Float("floorThickness", 1.0f, 0.05f, 10.0f);
    std::vector<PropKind> kinds;
    for (const ContentNode& k : rooms.Array("propKinds", true)) {
        PropKind kind = ReadKind(k);
        // Looked up before the kind is added, or it would find itself.
        if (FindKind(kinds, kind.name))
            k.Fail("name", "a second prop kind named '" + kind.name + "'");
        kinds.push_back(std::move(kind));
    }
    Vector2 cell = out.cellSize;
    ContentErrors& errors = rooms.errors();
    // The error list may already hold problems, so the rooms are judged by whether the count
    // changes from here on.
    size_t before = errors.problems().size();
    RoomDesign start = ReadRoom(rooms.Object("startRoom"), kinds, cell, true);
    RoomDesign end = ReadRoom(rooms.Object("endRoom"), kinds, cell, false);
    std::vector<RoomDesign> regular;
    std::vector<ContentNode> list = rooms.Array("regularRooms");
    for (const ContentNode& r : list) {
        regular.push_back(ReadRoom(r, kinds, cell, false));
        // Compares the new room with those before it; the bound i + 1 leaves out the new room
        // itself.
        for (size_t i = 0; i + 1 < regular.size(); ++i) {
            // Templates are found by name: a second room of the same name would replace the first.
            if (regular[i].name == regular.back().name)
                r.Fail("name", "a second room named '" + regular.back().name + "'");
        }
    }
    // The Has test limits this message to a list that is present but empty.
    if (list.empty() && rooms.Has("regularRooms")) {
        rooms.Fail("regularRooms", "empty: the dungeon needs at least one regular room");
    }
    // All or nothing: one problem in any room leaves every room unregistered. The result then
    // carries the cell size, null start and end rooms and an empty regular list, so callers must
    // be ready for null.
    if (errors.problems().size() != before) return out;
    out.startRoom = &RegisterRoom(std::move(start), cell, thickness);
    out.endRoom = &RegisterRoom(std::move(end), cell, thickness);
    for (RoomDesign& r : regular)
        out.regularRooms.push_back(&RegisterRoom(std::move(r), cell, thickness));
    return out;
}

}  // namespace orvo
