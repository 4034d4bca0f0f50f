/*
 * Runs the Recast pipeline from triangles to a Detour mesh held by NavMeshData. MakeConfig turns
 * settings in world units into grid units, Voxelise fills and filters the voxel field,
 * TracePolygons turns it into polygons, and Serialise packs these into one Detour tile. Each stage
 * reads what the one before left in BuildProducts, so the order is fixed, and a failure at any
 * stage ends the build with null.
 */
#include "platform/navigation/NavMeshBuilder.h"

#include <DetourAlloc.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>

#include "platform/navigation/NavMeshBuildSettings.h"
#include "platform/navigation/NavMeshGeometry.h"

namespace orvo {

namespace {

// Grids wider than this are built at a coarser cell size rather than refused.
constexpr int kMaxGridCells = 2048;
// Polygons of the one walkable area carry this flag; area masks select by it.
constexpr unsigned short kWalkableFlag = 1;

// Frees the intermediate voxel products of a build, whatever way it ends.
struct BuildProducts {
    // Any of these allocations may return null, so allocated() must be checked before a stage
    // dereferences them. The struct owns raw pointers: pass it by reference, since a copy would
    // free them twice.
    rcHeightfield* solid = rcAllocHeightfield();
    rcCompactHeightfield* compact = rcAllocCompactHeightfield();
    rcContourSet* contours = rcAllocContourSet();
    rcPolyMesh* polygons = rcAllocPolyMesh();
    rcPolyMeshDetail* detail = rcAllocPolyMeshDetail();
    ~BuildProducts() {
        rcFreeHeightField(solid);
        rcFreeCompactHeightfield(compact);
        rcFreeContourSet(contours);
        rcFreePolyMesh(polygons);
        rcFreePolyMeshDetail(detail);
    }
    bool allocated() const { return solid && compact && contours && polygons && detail; }
};

// Replaces NaN, infinite and too small values by the fallback rather than clamping them to the
// lowest.
float Sanitised(float value, float fallback, float lowest) {
    return std::isfinite(value) && value >= lowest ? value : fallback;
}

// Cell size and height are settled first, because the later counts divide by them.
rcConfig MakeConfig(const NavMeshGeometry& geometry, const NavMeshBuildSettings& s) {
    const NavMeshBuildSettings d;
    rcConfig c{};
    c.cs = Sanitised(s.cellSize, d.cellSize, 0.01f);
    c.ch = Sanitised(s.cellHeight, d.cellHeight, 0.01f);
    float radius = Sanitised(s.agentRadius, d.agentRadius, 0.0f);
    float height = Sanitised(s.agentHeight, d.agentHeight, c.ch);
    float climb = Sanitised(s.agentMaxClimb, d.agentMaxClimb, 0.0f);
    c.walkableSlopeAngle =
        std::clamp(Sanitised(s.agentMaxSlope, d.agentMaxSlope, 0.0f), 0.0f, 89.0f);

    const Bounds& w = geometry.walkableBounds();
    // Voxel tops round up to the next layer. Anchor the layers so that the highest floor top
    // lies a hair above a layer boundary: that floor then comes out at its true height instead
    // of a layer higher.
    float anchor = w.max().y;
    float layersBelow = std::ceil((anchor - (w.min().y - 1.0f)) / c.ch);
    // With floors at 0 and ch = 0.1 there are 10 layers below and the bottom is -0.999. The floor
    // then lies 9.99 layers up, rounds to layer 10 and comes out at 0.001.
    float bottom = anchor - layersBelow * c.ch + 0.01f * c.ch;
    // Reach up to the highest obstacle so that wall tops are not clipped away.
    float top = std::min(geometry.top() + 1.0f, bottom + 8000.0f * c.ch);
    // One cell of margin on each side keeps floor edges off the border of the grid.
    c.bmin[0] = w.min().x - c.cs;
    c.bmin[1] = bottom;
    c.bmin[2] = w.min().z - c.cs;
    c.bmax[0] = w.max().x + c.cs;
    c.bmax[1] = top;
    c.bmax[2] = w.max().z + c.cs;
    rcCalcGridSize(c.bmin, c.bmax, c.cs, &c.width, &c.height);
    // A floor 600 units wide at 0.2 needs about 3000 cells; one step to 0.3 brings it to about
    // 2000. The counts below must come after this loop, as they use the final cell size.
    while (c.width > kMaxGridCells || c.height > kMaxGridCells) {
        c.cs *= 1.5f;
        rcCalcGridSize(c.bmin, c.bmax, c.cs, &c.width, &c.height);
    }

    // Rounding favours clearance: height and radius go up, climb goes down. A radius of 0.5 at
    // cell size 0.2 becomes 3 cells, so walls are kept 0.6 away.
    c.walkableHeight = static_cast<int>(std::ceil(height / c.ch));
    c.walkableClimb = static_cast<int>(std::floor(climb / c.ch));
    c.walkableRadius = static_cast<int>(std::ceil(radius / c.cs));
    c.maxEdgeLen = static_cast<int>(12.0f / c.cs);
    c.maxSimplificationError = 1.3f;
    float minArea = Sanitised(s.minRegionArea, d.minRegionArea, 0.0f);
    // Recast counts region areas in cells, hence the division by the area of one cell.
    c.minRegionArea = static_cast<int>(minArea / (c.cs * c.cs));
    c.mergeRegionArea = static_cast<int>(20.0f / (c.cs * c.cs));
    c.maxVertsPerPoly = 6;
    c.detailSampleDist = c.cs * 6.0f;
    c.detailSampleMaxError = c.ch;
    return c;
}

bool Voxelise(rcContext& ctx, const rcConfig& c, const NavMeshGeometry& g, BuildProducts& p) {
    if (!rcCreateHeightfield(&ctx, *p.solid, c.width, c.height, c.bmin, c.bmax, c.cs, c.ch)) {
        return false;
    }
    if (!rcRasterizeTriangles(&ctx, g.vertices().data(), g.vertexCount(), g.triangles().data(),
                              g.areas().data(), g.triangleCount(), *p.solid, c.walkableClimb)) {
        return false;
    }
    // The ledge filter must follow this one, which marks low steps walkable and could otherwise
    // bring back spans already rejected as ledges.
    rcFilterLowHangingWalkableObstacles(&ctx, c.walkableClimb, *p.solid);
    rcFilterLedgeSpans(&ctx, c.walkableHeight, c.walkableClimb, *p.solid);
    rcFilterWalkableLowHeightSpans(&ctx, c.walkableHeight, *p.solid);
    // The compact field takes over the filtered walkable marks, so the filters have to be done by
    // now. Erosion then works on the compact field.
    return rcBuildCompactHeightfield(&ctx, c.walkableHeight, c.walkableClimb, *p.solid,
                                     *p.compact) &&
           rcErodeWalkableArea(&ctx, c.walkableRadius, *p.compact);
}

bool TracePolygons(rcContext& ctx, const rcConfig& c, BuildProducts& p) {
    // Regions grow from the distance field, contours follow the regions and polygons join the
    // contours; && stops at the first step that fails. The border size is 0 because the surface is
    // a single tile.
    return rcBuildDistanceField(&ctx, *p.compact) &&
           rcBuildRegions(&ctx, *p.compact, 0, c.minRegionArea, c.mergeRegionArea) &&
           rcBuildContours(&ctx, *p.compact, c.maxSimplificationError, c.maxEdgeLen, *p.contours) &&
           rcBuildPolyMesh(&ctx, *p.contours, c.maxVertsPerPoly, *p.polygons) &&
           rcBuildPolyMeshDetail(&ctx, *p.polygons, *p.compact, c.detailSampleDist,
                                 c.detailSampleMaxError, *p.detail);
}

std::unique_ptr<NavMeshData> Serialise(const rcConfig& c, BuildProducts& p) {
    rcPolyMesh& mesh = *p.polygons;
    // Vertex indices are 16 bits wide and 0xffff marks an unused corner, so a larger mesh cannot
    // be stored.
    if (mesh.npolys == 0 || mesh.nverts >= 0xffff) return nullptr;
    for (int i = 0; i < mesh.npolys; ++i) {
        // The flag is taken from the area before the area is overwritten. Polygons with flag 0
        // match no include mask and are never found by a query.
        mesh.flags[i] = mesh.areas[i] == RC_WALKABLE_AREA ? kWalkableFlag : 0;
        mesh.areas[i] = 0;
    }
    dtNavMeshCreateParams params{};
    params.verts = mesh.verts;
    params.vertCount = mesh.nverts;
    params.polys = mesh.polys;
    params.polyAreas = mesh.areas;
    params.polyFlags = mesh.flags;
    params.polyCount = mesh.npolys;
    params.nvp = mesh.nvp;
    params.detailMeshes = p.detail->meshes;
    params.detailVerts = p.detail->verts;
    params.detailVertsCount = p.detail->nverts;
    params.detailTris = p.detail->tris;
    params.detailTriCount = p.detail->ntris;
    // These go back to world units from the rounded cell counts, so they describe the surface as
    // built, not the settings as given.
    params.walkableHeight = static_cast<float>(c.walkableHeight) * c.ch;
    params.walkableRadius = static_cast<float>(c.walkableRadius) * c.cs;
    params.walkableClimb = static_cast<float>(c.walkableClimb) * c.ch;
    rcVcopy(params.bmin, mesh.bmin);
    rcVcopy(params.bmax, mesh.bmax);
    params.cs = c.cs;
    params.ch = c.ch;
    params.buildBvTree = true;
    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&params, &data, &size)) return nullptr;
    // Load takes over the buffer even when it fails, so it is not freed here.
    return NavMeshData::Load(data, size);
}

}  // namespace

std::unique_ptr<NavMeshData> NavMeshBuilder::Build(const NavMeshGeometry& geometry,
                                                   const NavMeshBuildSettings& settings) {
    if (!geometry.hasWalkable() || geometry.triangleCount() == 0) return nullptr;
    rcConfig config = MakeConfig(geometry, settings);
    // False turns off Recast's logging and timers.
    rcContext ctx(false);
    BuildProducts products;
    if (!products.allocated() || !Voxelise(ctx, config, geometry, products) ||
        !TracePolygons(ctx, config, products)) {
        return nullptr;
    }
    return Serialise(config, products);
}

}  // namespace orvo
