/*
 * Derives sizes of the primitive shapes from fixed dimensions and the object's scale, without
 * touching mesh vertices. The constants restate the shapes that PrimitiveMeshBuilder builds, so a
 * change to a shape there has to be repeated here; segment and ring counts come from
 * MeshDetail::kTable. The sign of a scale does not matter, as it is squared away or dropped by
 * fabs.
 */
#include "platform/render/PrimitiveBounds.h"

#include <algorithm>
#include <cmath>

#include "platform/math/Mathf.h"
#include "platform/render/MeshDetail.h"

namespace orvo {

// The capsule's caps of radius 0.5 sit half a unit off the centre, which makes its half height 1.
Vector3 PrimitiveBounds::HalfExtents(PrimitiveMesh mesh) {
    switch (mesh) {
        case PrimitiveMesh::Capsule:
        case PrimitiveMesh::Cylinder:
            return {0.5f, 1.0f, 0.5f};
        case PrimitiveMesh::Plane:
            return {5.0f, 0.0f, 5.0f};
        case PrimitiveMesh::Quad:
            return {0.5f, 0.5f, 0.0f};
        case PrimitiveMesh::Cube:
        case PrimitiveMesh::Sphere:
        case PrimitiveMesh::Cone:
            break;
    }
    return {0.5f, 0.5f, 0.5f};
}

// The length from the centre to a corner of the scaled box, which no rotation changes; a cube at
// scale 1 gives sqrt(0.75), about 0.87.
float PrimitiveBounds::BoundingRadius(PrimitiveMesh mesh, Vector3 scale) {
    Vector3 h = HalfExtents(mesh);
    return Vector3{h.x * scale.x, h.y * scale.y, h.z * scale.z}.magnitude();
}

float PrimitiveBounds::VertexSpacing(PrimitiveMesh mesh, Vector3 scale, int level) {
    const Vector3 s{std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)};
    const MeshDetail::Level& detail =
        MeshDetail::kTable[std::clamp(level, 0, MeshDetail::kLevels - 1)];
    const float across = 0.5f * std::fmax(s.x, s.z);  // radius of the round outline in x and z
    const float widest = 0.5f * std::fmax(across * 2.0f, s.y);
    // The step between neighbouring segments around, and between neighbouring rings.
    const float around =
        2.0f * across * Mathf::Sin(Mathf::PI / static_cast<float>(detail.segments));
    // Both steps are chords, twice the radius times the sine of half the angle. Rings divide only
    // half a turn, hence the extra 2: radius 0.5 with 6 rings gives sin(15 degrees), about 0.26.
    const float down =
        2.0f * widest * Mathf::Sin(Mathf::PI / (2.0f * static_cast<float>(detail.rings)));
    auto diagonal = [](float a, float b) { return std::sqrt(a * a + b * b); };
    switch (mesh) {
        case PrimitiveMesh::Cube: {
            // The diagonal of the largest face.
            float smallest = std::fmin(s.x, std::fmin(s.y, s.z));
            // Taking the smallest square away leaves the two longest sides: a scale of (3, 4, 1)
            // gives sqrt(25) = 5.
            return std::sqrt(s.x * s.x + s.y * s.y + s.z * s.z - smallest * smallest);
        }
        case PrimitiveMesh::Plane:
            return diagonal(s.x, s.z);  // a cell of its grid, one unit each way
        case PrimitiveMesh::Quad:
            return diagonal(s.x, s.y);
        case PrimitiveMesh::Sphere:
            // The sum is at least as long as the diagonal of a cell between two rings.
            return around + down;
        case PrimitiveMesh::Capsule:
            return std::fmax(around + down, diagonal(around, s.y));
        case PrimitiveMesh::Cylinder:
            // The side is a single band 2 units high; the end discs add edges from centre to rim,
            // as long as the radius.
            return std::fmax(diagonal(around, 2.0f * s.y), across);
        case PrimitiveMesh::Cone:
            return std::fmax(diagonal(across, s.y), around);
    }
    return 0.0f;
}

float PrimitiveBounds::RoundRadius(PrimitiveMesh mesh, Vector3 scale) {
    float across = std::fmax(std::fabs(scale.x), std::fabs(scale.z));
    switch (mesh) {
        case PrimitiveMesh::Sphere:
        case PrimitiveMesh::Capsule:
            // The caps curve along y too.
            return 0.5f * std::fmax(across, std::fabs(scale.y));
        // These are round about y only, so height does not count: a scale of (2, 6, 1) gives 1,
        // where a sphere gives 3.
        case PrimitiveMesh::Cylinder:
        case PrimitiveMesh::Cone:
            return 0.5f * across;
        case PrimitiveMesh::Cube:
        case PrimitiveMesh::Plane:
        case PrimitiveMesh::Quad:
            break;
    }
    return 0.0f;
}

}  // namespace orvo
