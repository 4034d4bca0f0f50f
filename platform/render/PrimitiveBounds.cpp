#include "platform/render/PrimitiveBounds.h"

#include <cmath>

namespace orvo {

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

float PrimitiveBounds::BoundingRadius(PrimitiveMesh mesh, Vector3 scale) {
    Vector3 h = HalfExtents(mesh);
    return Vector3{h.x * scale.x, h.y * scale.y, h.z * scale.z}.magnitude();
}

float PrimitiveBounds::RoundRadius(PrimitiveMesh mesh, Vector3 scale) {
    float across = std::fmax(std::fabs(scale.x), std::fabs(scale.z));
    switch (mesh) {
        case PrimitiveMesh::Sphere:
        case PrimitiveMesh::Capsule:
            // The caps curve along y too.
            return 0.5f * std::fmax(across, std::fabs(scale.y));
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
