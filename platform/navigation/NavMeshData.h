#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/math/Vector3.h"
#include "platform/physics/DebugLine.h"

class dtNavMesh;
class dtNavMeshQuery;

namespace orvo {

// A built walkable surface: the polygon mesh and the query object that searches it. Owns both.
class NavMeshData {
  public:
    using PolyRef = uint32_t;

    // Takes the serialised mesh (allocated by the mesh builder); null when it cannot be loaded.
    static std::unique_ptr<NavMeshData> Load(unsigned char* data, int size);
    ~NavMeshData();
    NavMeshData(const NavMeshData&) = delete;
    NavMeshData& operator=(const NavMeshData&) = delete;

    dtNavMesh* mesh() const { return mesh_; }
    dtNavMeshQuery* query() const { return query_; }
    int polygonCount() const;

    // The surface point nearest to `p` (straight-line distance) among the polygons that reach
    // into the box of `halfExtents` around it and carry one of `flags`.
    bool Nearest(Vector3 p, Vector3 halfExtents, uint16_t flags, Vector3& point,
                 PolyRef& poly) const;

    // Every polygon edge, lifted slightly off the surface; outer edges in a stronger colour.
    void AppendDebugLines(std::vector<DebugLine>& out) const;

  private:
    NavMeshData() = default;
    dtNavMesh* mesh_ = nullptr;
    dtNavMeshQuery* query_ = nullptr;
};

}  // namespace orvo
