/*
 * Turns the scene's colliders into one triangle list with an area code per triangle. CollectScene
 * first gathers the eligible shapes, then computes the bounds of the walkable ones, and last adds
 * the shapes that overlap those bounds from above. AddShape reduces a shape to an oriented box,
 * and AddBox appends its corners and faces, so vertices_, triangles_ and areas_ grow together.
 */
#include "platform/navigation/NavMeshGeometry.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/math/Mathf.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/NavMeshBuildSettings.h"
#include "platform/navigation/NavMeshWalkable.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"

namespace orvo {

namespace {

// Area codes as the voxel builder reads them: 0 blocks, 63 is walkable.
constexpr unsigned char kBlocked = 0;
constexpr unsigned char kWalkable = 63;

}  // namespace

void NavMeshGeometry::Clear() {
    vertices_.clear();
    triangles_.clear();
    areas_.clear();
    walkableBounds_ = Bounds();
    hasWalkable_ = false;
    top_ = 0.0f;
}

void NavMeshGeometry::CollectScene(const NavMeshBuildSettings& settings) {
    Clear();
    struct Piece {
        ColliderShape shape;
        bool walkable;
    };
    std::vector<Piece> pieces;
    PhysicsWorld::Get().ForEachCollider([&](const Collider& c) {
        const GameObject& o = c.gameObject();
        if (c.isTrigger || !o.activeInHierarchy() || o.isPendingDestroy()) return;
        // The range test comes first because shifting by a negative or too large layer number is
        // undefined.
        if (o.layer < 0 || o.layer >= Layers::kCount || !(settings.layerMask & (1u << o.layer))) {
            return;
        }
        // The marker outranks the exclusion of moving objects below: a walkable object with a
        // rigid body still counts as floor.
        bool walkable = o.GetComponent<NavMeshWalkable>() != nullptr;
        // Bodies and agents move; only the level itself shapes the surface.
        if (!walkable && (c.attachedRigidbody() || o.GetComponentInParent<NavMeshAgent>())) return;
        Piece piece{{}, walkable};
        if (c.BuildWorldShape(piece.shape)) pieces.push_back(piece);
    });
    // The bounds must be complete before the overlap test below, or the result would depend on the
    // order of the colliders.
    for (const Piece& p : pieces) {
        if (!p.walkable) continue;
        if (!hasWalkable_) {
            walkableBounds_ = p.shape.bounds;
        } else {
            walkableBounds_.Encapsulate(p.shape.bounds);
        }
        hasWalkable_ = true;
    }
    if (!hasWalkable_) return;
    top_ = walkableBounds_.max().y;
    for (const Piece& p : pieces) {
        const Bounds& b = p.shape.bounds;
        const Bounds& w = walkableBounds_;
        // Height is left out, so a ceiling far above the floor still counts and raises top_.
        // Shapes that merely touch the edge are kept too.
        bool over = b.max().x >= w.min().x && b.min().x <= w.max().x && b.max().z >= w.min().z &&
                    b.min().z <= w.max().z;
        if (!over) continue;
        top_ = std::fmax(top_, b.max().y);
        AddShape(p.shape, p.walkable, settings.agentMaxSlope);
    }
}

void NavMeshGeometry::AddShape(const ColliderShape& shape, bool walkable, float maxSlopeDegrees) {
    // A face's slope is judged by the upward part of its unit normal, which is the cosine of the
    // slope: 45 degrees gives about 0.707.
    float minUp = Mathf::Cos(maxSlopeDegrees * 3.14159265f / 180.0f);
    if (shape.kind == ColliderShape::Kind::Box) {
        AddBox(shape.center, shape.axes, shape.halfSize, walkable, minUp);
        return;
    }
    // A round shape as the box around it, turned along its axis.
    Vector3 axis = shape.segmentB - shape.segmentA;
    // A segment without length has no direction of its own, so the box stands upright.
    float halfLength = axis.magnitude() * 0.5f;
    Vector3 up = halfLength > 1e-6f ? axis / (halfLength * 2.0f) : Vector3::up();
    // The cross product with the up vector vanishes for a vertical axis, so steep axes are crossed
    // with forward instead.
    Vector3 side = std::fabs(up.y) < 0.9f ? Vector3::Cross(up, Vector3::up()).normalized()
                                          : Vector3::Cross(Vector3::forward(), up).normalized();
    const Vector3 axes[3] = {side, up, Vector3::Cross(side, up)};
    // The round ends reach one radius past the segment: radius 0.5 around a segment of length 1
    // gives a half height of 1.
    AddBox(shape.center, axes, {shape.radius, halfLength + shape.radius, shape.radius}, walkable,
           minUp);
}

void NavMeshGeometry::AddBox(Vector3 center, const Vector3 (&axes)[3], Vector3 half, bool walkable,
                             float minUpComponent) {
    int first = vertexCount();
    // The bits of i choose the side on the three axes, 1 for x, 2 for y and 4 for z: corner 5 is
    // +x, -y, +z. The corner numbers in kFaces rely on this.
    for (int i = 0; i < 8; ++i) {
        Vector3 p = center + axes[0] * ((i & 1) ? half.x : -half.x) +
                    axes[1] * ((i & 2) ? half.y : -half.y) + axes[2] * ((i & 4) ? half.z : -half.z);
        vertices_.insert(vertices_.end(), {p.x, p.y, p.z});
    }
    // Each face: the axis it faces along, the sign, and its four corners in order round it.
    struct Face {
        int axis;
        float sign;
        int corners[4];
    };
    static constexpr Face kFaces[6] = {
        {0, -1, {0, 2, 6, 4}}, {0, 1, {1, 5, 7, 3}},  {1, -1, {0, 4, 5, 1}},
        {1, 1, {2, 3, 7, 6}},  {2, -1, {0, 1, 3, 2}}, {2, 1, {4, 6, 7, 5}},
    };
    for (const Face& f : kFaces) {
        // Taken from the turned axes, so any side of the box can be floor. Tilted by 30 degrees,
        // the top has 0.866 and passes a 45 degree limit, while the raised side has 0.5 and
        // blocks.
        float up = axes[f.axis].y * f.sign;
        unsigned char area = walkable && up >= minUpComponent ? kWalkable : kBlocked;
        if (area == kWalkable) hasWalkable_ = true;
        triangles_.insert(triangles_.end(),
                          {first + f.corners[0], first + f.corners[1], first + f.corners[2],
                           first + f.corners[0], first + f.corners[2], first + f.corners[3]});
        // One code for each of the face's two triangles; triangleCount() counts these entries.
        areas_.insert(areas_.end(), {area, area});
    }
}

}  // namespace orvo
