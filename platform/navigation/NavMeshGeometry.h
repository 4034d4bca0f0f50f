#pragma once

#include <vector>

#include "platform/physics/Bounds.h"
#include "platform/physics/ColliderShape.h"

namespace orvo {

struct NavMeshBuildSettings;

// The triangles the walkable surface is carved from: each collider becomes a closed box of
// twelve triangles (spheres and capsules their bounding box along their axis). Faces of
// walkable colliders that are flat enough are marked walkable; everything else only blocks.
class NavMeshGeometry {
  public:
    // Collects the enabled solid colliders of active objects: those on objects marked
    // NavMeshWalkable as floor, other level geometry (no rigid body, not under a navigation
    // agent) as obstacles.
    void CollectScene(const NavMeshBuildSettings& settings);
    void Clear();
    void AddShape(const ColliderShape& shape, bool walkable, float maxSlopeDegrees);

    const std::vector<float>& vertices() const { return vertices_; }
    const std::vector<int>& triangles() const { return triangles_; }
    const std::vector<unsigned char>& areas() const { return areas_; }
    int vertexCount() const { return static_cast<int>(vertices_.size() / 3); }
    int triangleCount() const { return static_cast<int>(areas_.size()); }
    bool hasWalkable() const { return hasWalkable_; }
    // Around the walkable colliders only; obstacles outside it do not matter.
    const Bounds& walkableBounds() const { return walkableBounds_; }
    // Highest point of any collected collider over the walkable area.
    float top() const { return top_; }

  private:
    void AddBox(Vector3 center, const Vector3 (&axes)[3], Vector3 half, bool walkable,
                float minUpComponent);

    std::vector<float> vertices_;
    std::vector<int> triangles_;
    std::vector<unsigned char> areas_;
    Bounds walkableBounds_;
    bool hasWalkable_ = false;
    float top_ = 0.0f;
};

}  // namespace orvo
