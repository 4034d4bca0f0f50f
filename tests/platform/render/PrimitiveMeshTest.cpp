/*
 * Checks the triangles that the mesh builder produces for each primitive shape: their winding,
 * their normals, the size of the whole and whether the surface is closed. The tests are
 * parameterised by a table of shapes at the end, which also holds the expected half extents and
 * whether a shape has an open border. Winding and size are checked on the builder's default
 * detail. The closedness test goes through the levels of the detail table and repeats the winding
 * check on each.
 */
#include "platform/render/PrimitiveMeshBuilder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <tuple>

#include "platform/render/MeshDetail.h"

namespace orvo {
namespace {

struct ShapeCase {
    PrimitiveMesh mesh;
    const char* name;
    Vector3 halfExtents;
    bool closed;
};

class PrimitiveMeshTest : public ::testing::TestWithParam<ShapeCase> {};

// Every triangle must face outward (clockwise seen from outside), or the renderer culls the
// wrong side and the shape shows its inside.
TEST_P(PrimitiveMeshTest, TrianglesFaceOutwardAndNormalsAreUnitLength) {
    MeshData m = PrimitiveMeshBuilder::Build(GetParam().mesh);
    ASSERT_FALSE(m.indices.empty());
    // The loop reads three indices at a time, so a leftover one or two would make it read past the
    // end.
    ASSERT_EQ(m.indices.size() % 3, 0u);
    for (size_t i = 0; i < m.indices.size(); i += 3) {
        const auto& a = m.vertices.at(m.indices[i]);
        const auto& b = m.vertices.at(m.indices[i + 1]);
        const auto& c = m.vertices.at(m.indices[i + 2]);
        // With this order of the corners the cross product points to the side from which they run
        // clockwise. Swapping two corners flips its sign.
        Vector3 facing = Vector3::Cross(b.position - a.position, c.position - a.position);
        Vector3 centre = (a.position + b.position + c.position) / 3.0f;
        ASSERT_GT(facing.sqrMagnitude(), 0.0f) << "degenerate triangle " << i / 3;
        Vector3 outward = centre;  // every shape here is convex about its origin
        // The centre of a triangle in a flat shape through the origin lies in the shape's own
        // plane, so its dot product with the facing would be zero. The side meant to be seen is
        // given instead.
        if (GetParam().mesh == PrimitiveMesh::Plane) outward = Vector3::up();
        if (GetParam().mesh == PrimitiveMesh::Quad) outward = Vector3::back();
        EXPECT_GT(Vector3::Dot(facing, outward), 0.0f) << "triangle " << i / 3;
    }
    for (const auto& v : m.vertices) EXPECT_NEAR(v.normal.magnitude(), 1.0f, 1e-5f);
}

TEST_P(PrimitiveMeshTest, TheShapeHasItsDocumentedSize) {
    MeshData m = PrimitiveMeshBuilder::Build(GetParam().mesh);
    // The limits start inside out, so the first vertex replaces all of them.
    Vector3 lo{1e9f, 1e9f, 1e9f}, hi{-1e9f, -1e9f, -1e9f};
    for (const auto& v : m.vertices) {
        lo = {std::fmin(lo.x, v.position.x), std::fmin(lo.y, v.position.y),
              std::fmin(lo.z, v.position.z)};
        hi = {std::fmax(hi.x, v.position.x), std::fmax(hi.y, v.position.y),
              std::fmax(hi.z, v.position.z)};
    }
    Vector3 h = GetParam().halfExtents;
    // Checking both ends against the same half extent also proves that the shape is centred on its
    // origin. For the flat shapes an extent of 0 demands that they have no thickness.
    EXPECT_NEAR(hi.x, h.x, 1e-4f);
    EXPECT_NEAR(-lo.x, h.x, 1e-4f);
    EXPECT_NEAR(hi.y, h.y, 1e-4f);
    EXPECT_NEAR(-lo.y, h.y, 1e-4f);
    EXPECT_NEAR(hi.z, h.z, 1e-4f);
    EXPECT_NEAR(-lo.z, h.z, 1e-4f);
}

// Every level of detail is a closed surface (the plane and the quad aside): each edge of a
// triangle meets the same edge of one other triangle, run the other way. Rows of vertices that
// are shared between bands, or a missing band, show up here as a crack the background shows
// through.
TEST_P(PrimitiveMeshTest, EveryLevelOfDetailIsClosedAndFacesOutward) {
    using Point = std::tuple<long, long, long>;
    // Corners are matched by position, rounded to 1/10000 of a unit, and not by index. Vertices
    // may be doubled at a seam, for instance to carry different normals, and must still count as
    // one point.
    auto key = [](Vector3 v) {
        return Point{std::lround(v.x * 1e4f), std::lround(v.y * 1e4f), std::lround(v.z * 1e4f)};
    };
    for (const MeshDetail::Level& level : MeshDetail::kTable) {
        MeshData m = PrimitiveMeshBuilder::Build(GetParam().mesh, level.segments, level.rings);
        std::map<std::pair<Point, Point>, int> edges;
        for (size_t i = 0; i < m.indices.size(); i += 3) {
            Vector3 p[3];
            for (int k = 0; k < 3; ++k) p[k] = m.vertices.at(m.indices[i + k]).position;
            Vector3 facing = Vector3::Cross(p[1] - p[0], p[2] - p[0]);
            Vector3 outward = (p[0] + p[1] + p[2]) / 3.0f;
            if (GetParam().mesh == PrimitiveMesh::Plane) outward = Vector3::up();
            if (GetParam().mesh == PrimitiveMesh::Quad) outward = Vector3::back();
            EXPECT_GT(Vector3::Dot(facing, outward), 0.0f)
                << level.segments << " segments, triangle " << i / 3;
            // Edges are stored with their direction: a triangle A, B, C adds AB, BC and CA, and
            // its neighbour across AB has to add BA.
            for (int k = 0; k < 3; ++k) ++edges[{key(p[k]), key(p[(k + 1) % 3])}];
        }
        // The outer edges of an open shape have no neighbour, so the pairing cannot hold there;
        // the winding has been checked by now.
        if (!GetParam().closed) continue;
        for (const auto& [edge, count] : edges) {
            auto back = edges.find({edge.second, edge.first});
            ASSERT_EQ(count, 1) << level.segments << " segments: an edge used twice one way";
            ASSERT_TRUE(back != edges.end() && back->second == 1)
                << level.segments << " segments: an open edge";
        }
    }
}

// The names become part of the test names, so they must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Shapes, PrimitiveMeshTest,
    ::testing::Values(ShapeCase{PrimitiveMesh::Cube, "Cube", {0.5f, 0.5f, 0.5f}, true},
                      ShapeCase{PrimitiveMesh::Sphere, "Sphere", {0.5f, 0.5f, 0.5f}, true},
                      ShapeCase{PrimitiveMesh::Capsule, "Capsule", {0.5f, 1.0f, 0.5f}, true},
                      ShapeCase{PrimitiveMesh::Cylinder, "Cylinder", {0.5f, 1.0f, 0.5f}, true},
                      ShapeCase{PrimitiveMesh::Cone, "Cone", {0.5f, 0.5f, 0.5f}, true},
                      ShapeCase{PrimitiveMesh::Plane, "Plane", {5.0f, 0.0f, 5.0f}, false},
                      ShapeCase{PrimitiveMesh::Quad, "Quad", {0.5f, 0.5f, 0.0f}, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace orvo
