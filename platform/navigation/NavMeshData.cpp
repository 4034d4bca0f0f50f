/*
 * Owns a Detour mesh together with the query object that searches it, and answers nearest-point
 * queries on it. Load takes over a serialised tile and builds both, or returns null. Nearest then
 * collects candidate polygons through NearestPolygon, while the counting and debug drawing walk
 * the tiles directly.
 */
#include "platform/navigation/NavMeshData.h"

#include <DetourAlloc.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <cmath>
#include <type_traits>

namespace orvo {

// Lets the header use PolyRef without including Detour; a Detour build with another reference
// width fails here.
static_assert(std::is_same_v<dtPolyRef, NavMeshData::PolyRef>);

namespace {

// Size of the node pool that the query's path searches draw on.
constexpr int kQueryNodes = 4096;

// Keeps the polygon whose closest point lies nearest to the query position.
class NearestPolygon : public dtPolyQuery {
  public:
    NearestPolygon(const dtNavMeshQuery& query, const float* position)
        : query_(query), position_(position) {}

    // Detour may hand over the candidates in several batches, so the best result is kept in
    // members between calls. `over` is ignored: distance alone decides, and on a tie the first
    // polygon stays.
    void process(const dtMeshTile*, dtPoly**, dtPolyRef* refs, int count) override {
        for (int i = 0; i < count; ++i) {
            float closest[3];
            bool over = false;
            if (dtStatusFailed(query_.closestPointOnPoly(refs[i], position_, closest, &over))) {
                continue;
            }
            float dx = closest[0] - position_[0], dy = closest[1] - position_[1],
                  dz = closest[2] - position_[2];
            float distance = dx * dx + dy * dy + dz * dz;
            if (distance < best) {
                best = distance;
                bestRef = refs[i];
                point[0] = closest[0];
                point[1] = closest[1];
                point[2] = closest[2];
            }
        }
    }

    float best = INFINITY;
    dtPolyRef bestRef = 0;
    float point[3] = {0, 0, 0};

  private:
    const dtNavMeshQuery& query_;
    // Not copied; the array must outlive the query.
    const float* position_;
};

}  // namespace

std::unique_ptr<NavMeshData> NavMeshData::Load(unsigned char* data, int size) {
    std::unique_ptr<NavMeshData> result(new NavMeshData());
    result->mesh_ = dtAllocNavMesh();
    // With this flag a mesh that initialises owns the data and frees it when destroyed.
    if (!result->mesh_ || dtStatusFailed(result->mesh_->init(data, size, DT_TILE_FREE_DATA))) {
        if (result->mesh_) {
            dtFreeNavMesh(result->mesh_);
            result->mesh_ = nullptr;
        }
        // The mesh did not take the data, so it is still ours to free.
        dtFree(data);
        return nullptr;
    }
    result->query_ = dtAllocNavMeshQuery();
    if (!result->query_ || dtStatusFailed(result->query_->init(result->mesh_, kQueryNodes))) {
        // No dtFree here: the mesh owns the data by now, and the destructor of result frees both
        // objects.
        return nullptr;
    }
    return result;
}

NavMeshData::~NavMeshData() {
    // The query points into the mesh, so it goes first.
    dtFreeNavMeshQuery(query_);
    dtFreeNavMesh(mesh_);
}

int NavMeshData::polygonCount() const {
    const dtNavMesh* nav = mesh_;
    int count = 0;
    for (int t = 0; t < nav->getMaxTiles(); ++t) {
        const dtMeshTile* tile = nav->getTile(t);
        // Slots without a header hold no tile.
        if (tile && tile->header) count += tile->header->polyCount;
    }
    return count;
}

// On failure `point` and `poly` keep their values. Candidates are polygons whose bounds touch the
// box, so the point found can lie outside it; callers with a strict range must check the distance
// themselves.
bool NavMeshData::Nearest(Vector3 p, Vector3 halfExtents, uint16_t flags, Vector3& point,
                          PolyRef& poly) const {
    const float position[3] = {p.x, p.y, p.z};
    const float extents[3] = {halfExtents.x, halfExtents.y, halfExtents.z};
    dtQueryFilter filter;
    filter.setIncludeFlags(flags);
    NearestPolygon nearest(*query_, position);
    if (dtStatusFailed(query_->queryPolygons(position, extents, &filter, &nearest))) return false;
    if (!nearest.bestRef) return false;
    point = {nearest.point[0], nearest.point[1], nearest.point[2]};
    poly = nearest.bestRef;
    return true;
}

void NavMeshData::AppendDebugLines(std::vector<DebugLine>& out) const {
    // Raises the lines a little so that the floor does not hide them.
    constexpr float kLift = 0.05f;
    const Color inner(0.2f, 0.5f, 1.0f, 0.6f);
    const Color outer(0.1f, 0.9f, 1.0f, 1.0f);
    const dtNavMesh* nav = mesh_;
    for (int t = 0; t < nav->getMaxTiles(); ++t) {
        const dtMeshTile* tile = nav->getTile(t);
        if (!tile || !tile->header) continue;
        for (int i = 0; i < tile->header->polyCount; ++i) {
            const dtPoly& poly = tile->polys[i];
            for (int j = 0; j < poly.vertCount; ++j) {
                // Interior edges appear in both neighbours; draw them once.
                bool border = poly.neis[j] == 0;
                // Neighbours are stored as index + 1. For an edge shared by polygons 0 and 1,
                // polygon 0 holds 2 and draws it; polygon 1 holds 1 and skips it, as 0 < 1.
                if (!border && poly.neis[j] - 1 < i) continue;
                const float* a = &tile->verts[poly.verts[j] * 3];
                const float* b = &tile->verts[poly.verts[(j + 1) % poly.vertCount] * 3];
                out.push_back({{a[0], a[1] + kLift, a[2]},
                               {b[0], b[1] + kLift, b[2]},
                               border ? outer : inner});
            }
        }
    }
}

}  // namespace orvo
