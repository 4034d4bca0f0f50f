/*
 * Builds each primitive shape and checks its geometry without a renderer. Both tests run once per
 * ShapeCase: one walks the index list in threes to check winding and normals, the other measures
 * the bounds of the vertices. A new shape needs an entry in the list at the end and, if it is
 * flat, its own outward direction in the winding test.
 */
#include "platform/render/PrimitiveMeshBuilder.h"

#include <gtest/gtest.h>

#include <cmath>

namespace orvo {
namespace {

struct ShapeCase {
    PrimitiveMesh mesh;
    const char* name;
    Vector3 halfExtents;
};

class PrimitiveMeshTest : public ::testing::TestWithParam<ShapeCase> {};

// Every triangle must face outward (clockwise seen from outside), or the renderer culls the
// wrong side and the shape shows its inside.
TEST_P(PrimitiveMeshTest, TrianglesFaceOutwardAndNormalsAreUnitLength) {
    MeshData m = PrimitiveMeshBuilder::Build(GetParam().mesh);
    ASSERT_FALSE(m.indices.empty());
    ASSERT_EQ(m.indices.size() % 3, 0u);
    for (size_t i = 0; i < m.indices.size(); i += 3) {
        // at() throws on an index past the last vertex, so a bad index fails the test instead of
        // reading beyond the array.
        const auto& a = m.vertices.at(m.indices[i]);
        const auto& b = m.vertices.at(m.indices[i + 1]);
        const auto& c = m.vertices.at(m.indices[i + 2]);
        Vector3 facing = Vector3::Cross(b.position - a.position, c.position - a.position);
        Vector3 centre = (a.position + b.position + c.position) / 3.0f;
        ASSERT_GT(facing.sqrMagnitude(), 0.0f) << "degenerate triangle " << i / 3;
        Vector3 outward = centre;  // every shape here is convex about its origin
        // A flat shape lies in a plane through the origin, so its triangle centres have no part
        // along the facing direction and the dot product would be 0.
        if (GetParam().mesh == PrimitiveMesh::Plane) outward = Vector3::up();
        if (GetParam().mesh == PrimitiveMesh::Quad) outward = Vector3::back();
        EXPECT_GT(Vector3::Dot(facing, outward), 0.0f) << "triangle " << i / 3;
    }
    for (const auto& v : m.vertices) EXPECT_NEAR(v.normal.magnitude(), 1.0f, 1e-5f);
}

TEST_P(PrimitiveMeshTest, TheShapeHasItsDocumentedSize) {
    MeshData m = PrimitiveMeshBuilder::Build(GetParam().mesh);
    // The bounds start inside out, so the first vertex replaces both.
    Vector3 lo{1e9f, 1e9f, 1e9f}, hi{-1e9f, -1e9f, -1e9f};
    for (const auto& v : m.vertices) {
        lo = {std::fmin(lo.x, v.position.x), std::fmin(lo.y, v.position.y),
              std::fmin(lo.z, v.position.z)};
        hi = {std::fmax(hi.x, v.position.x), std::fmax(hi.y, v.position.y),
              std::fmax(hi.z, v.position.z)};
    }
    Vector3 h = GetParam().halfExtents;
    // Both ends are compared, so a shape of the right size but off centre fails: a cube from 0 to
    // 1 has hi 1, not 0.5.
    EXPECT_NEAR(hi.x, h.x, 1e-4f);
    EXPECT_NEAR(-lo.x, h.x, 1e-4f);
    EXPECT_NEAR(hi.y, h.y, 1e-4f);
    EXPECT_NEAR(-lo.y, h.y, 1e-4f);
    EXPECT_NEAR(hi.z, h.z, 1e-4f);
    EXPECT_NEAR(-lo.z, h.z, 1e-4f);
}

// The sizes are half extents: the capsule's 1.0 in y means 2 units tall, and the flat shapes have
// 0 along their thin axis.
INSTANTIATE_TEST_SUITE_P(
    Shapes, PrimitiveMeshTest,
    ::testing::Values(ShapeCase{PrimitiveMesh::Cube, "Cube", {0.5f, 0.5f, 0.5f}},
                      ShapeCase{PrimitiveMesh::Sphere, "Sphere", {0.5f, 0.5f, 0.5f}},
                      ShapeCase{PrimitiveMesh::Capsule, "Capsule", {0.5f, 1.0f, 0.5f}},
                      ShapeCase{PrimitiveMesh::Cylinder, "Cylinder", {0.5f, 1.0f, 0.5f}},
                      ShapeCase{PrimitiveMesh::Cone, "Cone", {0.5f, 0.5f, 0.5f}},
                      ShapeCase{PrimitiveMesh::Plane, "Plane", {5.0f, 0.0f, 5.0f}},
                      ShapeCase{PrimitiveMesh::Quad, "Quad", {0.5f, 0.5f, 0.0f}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace orvo
