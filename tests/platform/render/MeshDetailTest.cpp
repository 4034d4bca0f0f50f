/*
 * Checks that the levels of mesh detail and the bounds of the primitive shapes agree with the
 * geometry that is really built. The detail tests work from the level table alone. The bounds
 * tests build the shapes at the segments and rings of each table entry, scale the vertices and
 * measure them against what PrimitiveBounds promises. A change to the table, the builder or the
 * bounds can therefore fail here although the other two were left alone.
 */
#include "platform/render/MeshDetail.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/math/Mathf.h"
#include "platform/math/Quaternion.h"
#include "platform/render/PrimitiveBounds.h"
#include "platform/render/PrimitiveMeshBuilder.h"

namespace orvo {
namespace {

TEST(MeshDetailTest, LargerOutlinesGetFinerLevels) {
    struct Case {
        float pixels;
        int level;
    };
    // The limits are inclusive: 56 pixels still gets level 0, while 55.9 falls to level 1. An
    // outline of 0 pixels gets the coarsest level instead of an error.
    for (Case c : {Case{500, 0}, Case{56, 0}, Case{55.9f, 1}, Case{18, 1}, Case{16, 2}, Case{10, 3},
                   Case{6.9f, 4}, Case{0, 4}}) {
        EXPECT_EQ(MeshDetail::LevelFor(c.pixels), c.level) << c.pixels << " pixels";
    }
}

// Over the sizes a level is picked for, its flat segments stray from the true circle by at
// most about two pixels (the gap between a chord and its arc).
TEST(MeshDetailTest, EveryLevelFollowsTheOutlineItIsPickedFor) {
    for (int level = 1; level < MeshDetail::kLevels; ++level) {
        // A level is picked just below the limit of the finer one before it, so that limit is the
        // largest outline it has to serve. Level 0 has no such limit and is left out.
        float largest = MeshDetail::kTable[level - 1].fromPixels;
        int segments = MeshDetail::kTable[level].segments;
        // The middle of a chord lies radius * cos(pi / segments) from the centre, and the rest of
        // the radius is the gap. With a radius of 56 and 12 segments that would be 56 * (1 -
        // 0.966), about 1.9 pixels.
        float gap = largest * (1.0f - std::cos(Mathf::PI / static_cast<float>(segments)));
        EXPECT_LE(gap, 2.1f) << "level " << level;
        EXPECT_LT(segments, MeshDetail::kTable[level - 1].segments);
    }
}

// Both sweeps over the bounds run through this list, so a new shape goes unchecked there until it
// is added.
constexpr PrimitiveMesh kAllMeshes[] = {
    PrimitiveMesh::Cube, PrimitiveMesh::Sphere, PrimitiveMesh::Capsule, PrimitiveMesh::Cylinder,
    PrimitiveMesh::Cone, PrimitiveMesh::Plane,  PrimitiveMesh::Quad};

// Culling trusts the bounds: a shape poking out of them would vanish at the screen's edge.
TEST(PrimitiveBoundsTest, EveryVertexOfEveryLevelLiesWithinTheBoundsUnderAnyTurnAndScale) {
    const Vector3 scales[] = {{1, 1, 1}, {0.2f, 3.0f, 0.5f}, {-2.0f, 1.0f, 4.0f}};
    const Quaternion turn = Quaternion::Euler(35.0f, -70.0f, 20.0f);
    for (PrimitiveMesh mesh : kAllMeshes) {
        for (const MeshDetail::Level& level : MeshDetail::kTable) {
            MeshData data = PrimitiveMeshBuilder::Build(mesh, level.segments, level.rings);
            for (Vector3 s : scales) {
                float radius = PrimitiveBounds::BoundingRadius(mesh, s);
                // The scales include a negative, mirroring one. Without the absolute values the
                // box would get a negative extent, which no vertex could satisfy.
                Vector3 box = Vector3::Scale(PrimitiveBounds::HalfExtents(mesh),
                                             {std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
                for (const MeshData::Vertex& v : data.vertices) {
                    Vector3 p = Vector3::Scale(v.position, s);
                    // The radius has to hold after the turn, but the box is measured along the
                    // shape's own axes and is compared with the unturned point.
                    EXPECT_LE((turn * p).magnitude(), radius + 1e-4f);
                    EXPECT_LE(std::fabs(p.x), box.x + 1e-4f);
                    EXPECT_LE(std::fabs(p.y), box.y + 1e-4f);
                    EXPECT_LE(std::fabs(p.z), box.z + 1e-4f);
                }
            }
        }
    }
}

// Point lights on a shape are worked out per vertex only when its vertices are close beside
// the light's reach; the spacing must not be understated.
TEST(PrimitiveBoundsTest, NoEdgeOfAnyLevelIsLongerThanTheVertexSpacing) {
    const Vector3 scales[] = {{1, 1, 1}, {0.2f, 3.0f, 0.5f}, {4.0f, 0.1f, 4.0f}};
    for (PrimitiveMesh mesh : kAllMeshes) {
        for (int level = 0; level < MeshDetail::kLevels; ++level) {
            const MeshDetail::Level& detail = MeshDetail::kTable[level];
            MeshData data = PrimitiveMeshBuilder::Build(mesh, detail.segments, detail.rings);
            for (Vector3 s : scales) {
                float spacing = PrimitiveBounds::VertexSpacing(mesh, s, level);
                float longest = 0.0f;
                for (size_t i = 0; i < data.indices.size(); ++i) {
                    // Steps to the next corner of the same triangle and wraps at the third: index
                    // 4 leads to 5, and 5 back to 3.
                    size_t next = i % 3 == 2 ? i - 2 : i + 1;
                    Vector3 a = Vector3::Scale(data.vertices[data.indices[i]].position, s);
                    Vector3 b = Vector3::Scale(data.vertices[data.indices[next]].position, s);
                    longest = std::fmax(longest, Vector3::Distance(a, b));
                }
                EXPECT_LE(longest, spacing + 1e-4f)
                    << static_cast<int>(mesh) << " at level " << level;
                // The spacing may not be overstated without limit either: the longest real edge
                // must reach at least half of it.
                EXPECT_GE(longest, spacing * 0.5f)
                    << static_cast<int>(mesh) << " at level " << level << ": far too coarse";
            }
        }
    }
}

TEST(PrimitiveBoundsTest, OnlyRoundShapesHaveARoundOutline) {
    // The largest scale counts: 0.5 * 3 = 1.5. For the cylinder below, the height of 3 is ignored
    // and the wider side gives 0.5 * 0.4 = 0.2; the cone's -2 counts as 2.
    EXPECT_FLOAT_EQ(PrimitiveBounds::RoundRadius(PrimitiveMesh::Sphere, {1, 3, 1}), 1.5f);
    EXPECT_FLOAT_EQ(PrimitiveBounds::RoundRadius(PrimitiveMesh::Cylinder, {0.1f, 3, 0.4f}), 0.2f);
    EXPECT_FLOAT_EQ(PrimitiveBounds::RoundRadius(PrimitiveMesh::Cone, {-2, 1, 1}), 1.0f);
    EXPECT_EQ(PrimitiveBounds::RoundRadius(PrimitiveMesh::Cube, {5, 5, 5}), 0.0f);
    EXPECT_EQ(PrimitiveBounds::RoundRadius(PrimitiveMesh::Plane, {5, 5, 5}), 0.0f);
}

}  // namespace
}  // namespace orvo
