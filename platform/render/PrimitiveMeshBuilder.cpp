#include "platform/render/PrimitiveMeshBuilder.h"

#include <cmath>

#include "platform/math/Mathf.h"

namespace orvo {

namespace {

class Builder {
  public:
    uint32_t Add(Vector3 position, Vector3 normal) {
        data.vertices.push_back({position, normal.normalized()});
        return static_cast<uint32_t>(data.vertices.size() - 1);
    }
    // Adds the triangle with its corners ordered so that it faces along its vertex normals.
    void Triangle(uint32_t a, uint32_t b, uint32_t c) {
        const auto& v = data.vertices;
        Vector3 facing =
            Vector3::Cross(v[b].position - v[a].position, v[c].position - v[a].position);
        Vector3 normal = v[a].normal + v[b].normal + v[c].normal;
        if (facing.sqrMagnitude() == 0.0f) return;  // degenerate (a pole of a sphere)
        if (Vector3::Dot(facing, normal) < 0.0f) std::swap(b, c);
        data.indices.insert(data.indices.end(), {a, b, c});
    }
    void Quad(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
        Triangle(a, b, c);
        Triangle(a, c, d);
    }
    // A flat rectangle from a corner and two edges.
    void FlatQuad(Vector3 corner, Vector3 edgeU, Vector3 edgeV, Vector3 normal) {
        uint32_t a = Add(corner, normal);
        uint32_t b = Add(corner + edgeU, normal);
        uint32_t c = Add(corner + edgeU + edgeV, normal);
        uint32_t d = Add(corner + edgeV, normal);
        Quad(a, b, c, d);
    }
    // A disc facing up or down at height y.
    void Disc(float y, float radius, bool up) {
        Vector3 n{0.0f, up ? 1.0f : -1.0f, 0.0f};
        uint32_t centre = Add({0.0f, y, 0.0f}, n);
        uint32_t first = static_cast<uint32_t>(data.vertices.size());
        for (int i = 0; i < PrimitiveMeshBuilder::kRoundSegments; ++i) Add(Ring(i, radius, y), n);
        for (int i = 0; i < PrimitiveMeshBuilder::kRoundSegments; ++i) {
            Triangle(centre, first + i, first + (i + 1) % PrimitiveMeshBuilder::kRoundSegments);
        }
    }
    static Vector3 Ring(int i, float radius, float y) {
        float angle =
            2.0f * Mathf::PI * static_cast<float>(i) / PrimitiveMeshBuilder::kRoundSegments;
        return {radius * std::sin(angle), y, radius * std::cos(angle)};
    }
    // Rings of a sphere of `radius` from latitude `fromRing` to `toRing` (0 top pole, rings
    // bottom pole), moved up by `offset` (the two halves of a capsule).
    void SphereBand(float radius, int fromRing, int toRing, int rings, float offset) {
        constexpr int segments = PrimitiveMeshBuilder::kRoundSegments;
        uint32_t first = static_cast<uint32_t>(data.vertices.size());
        for (int r = fromRing; r <= toRing; ++r) {
            float polar = Mathf::PI * static_cast<float>(r) / static_cast<float>(rings);
            float y = radius * std::cos(polar);
            float ringRadius = radius * std::sin(polar);
            for (int s = 0; s <= segments; ++s) {
                Vector3 p = Ring(s % segments, ringRadius, y);
                Vector3 normal = r == 0 ? Vector3::up() : (r == rings ? Vector3::down() : p);
                Add({p.x, p.y + offset, p.z}, normal);
            }
        }
        for (int r = 0; r < toRing - fromRing; ++r) {
            for (int s = 0; s < segments; ++s) {
                uint32_t a = first + r * (segments + 1) + s;
                uint32_t b = a + segments + 1;
                Quad(a, a + 1, b + 1, b);
            }
        }
    }
    MeshData data;
};

MeshData Cube() {
    Builder b;
    const Vector3 axes[3] = {Vector3::right(), Vector3::up(), Vector3::forward()};
    for (int axis = 0; axis < 3; ++axis) {
        Vector3 n = axes[axis];
        Vector3 u = axes[(axis + 1) % 3];
        Vector3 v = axes[(axis + 2) % 3];
        for (float side : {0.5f, -0.5f}) {
            Vector3 normal = n * (side > 0.0f ? 1.0f : -1.0f);
            b.FlatQuad(n * side - u * 0.5f - v * 0.5f, u, v, normal);
        }
    }
    return std::move(b.data);
}

MeshData Sphere() {
    Builder b;
    b.SphereBand(0.5f, 0, PrimitiveMeshBuilder::kSphereRings, PrimitiveMeshBuilder::kSphereRings,
                 0.0f);
    return std::move(b.data);
}

MeshData Capsule() {
    Builder b;
    // Two hemispheres half a unit above and below the centre, joined by the band at the equator.
    constexpr int rings = PrimitiveMeshBuilder::kSphereRings;
    b.SphereBand(0.5f, 0, rings / 2, rings, 0.5f);
    b.SphereBand(0.5f, rings / 2, rings, rings, -0.5f);
    constexpr int segments = PrimitiveMeshBuilder::kRoundSegments;
    uint32_t first = static_cast<uint32_t>(b.data.vertices.size());
    for (int s = 0; s <= segments; ++s) {
        Vector3 p = Builder::Ring(s % segments, 0.5f, 0.0f);
        b.Add({p.x, 0.5f, p.z}, p);
        b.Add({p.x, -0.5f, p.z}, p);
    }
    for (int s = 0; s < segments; ++s) {
        uint32_t top = first + s * 2;
        b.Quad(top, top + 2, top + 3, top + 1);
    }
    return std::move(b.data);
}

MeshData Cylinder() {
    Builder b;
    constexpr int segments = PrimitiveMeshBuilder::kRoundSegments;
    uint32_t first = static_cast<uint32_t>(b.data.vertices.size());
    for (int s = 0; s <= segments; ++s) {
        Vector3 p = Builder::Ring(s % segments, 0.5f, 0.0f);
        b.Add({p.x, 1.0f, p.z}, p);
        b.Add({p.x, -1.0f, p.z}, p);
    }
    for (int s = 0; s < segments; ++s) {
        uint32_t top = first + s * 2;
        b.Quad(top, top + 2, top + 3, top + 1);
    }
    b.Disc(1.0f, 0.5f, true);
    b.Disc(-1.0f, 0.5f, false);
    return std::move(b.data);
}

MeshData Cone() {
    Builder b;
    constexpr int segments = PrimitiveMeshBuilder::kRoundSegments;
    // The side's normals lean up by the slope: radius 0.5 over height 1.
    for (int s = 0; s < segments; ++s) {
        Vector3 p0 = Builder::Ring(s, 0.5f, -0.5f);
        Vector3 p1 = Builder::Ring(s + 1, 0.5f, -0.5f);
        Vector3 n0{p0.x, 0.25f, p0.z};
        Vector3 n1{p1.x, 0.25f, p1.z};
        uint32_t a = b.Add(p0, n0);
        uint32_t c = b.Add(p1, n1);
        uint32_t tip = b.Add({0.0f, 0.5f, 0.0f}, n0 + n1);
        b.Triangle(a, tip, c);
    }
    b.Disc(-0.5f, 0.5f, false);
    return std::move(b.data);
}

MeshData Plane() {
    Builder b;
    // A grid, so that per-vertex fog and lighting stay smooth across the floor.
    constexpr int cells = 10;
    for (int i = 0; i < cells; ++i) {
        for (int k = 0; k < cells; ++k) {
            b.FlatQuad({-5.0f + i, 0.0f, -5.0f + k}, Vector3::right(), Vector3::forward(),
                       Vector3::up());
        }
    }
    return std::move(b.data);
}

MeshData Quad() {
    Builder b;
    b.FlatQuad({-0.5f, -0.5f, 0.0f}, Vector3::right(), Vector3::up(), Vector3::back());
    return std::move(b.data);
}

}  // namespace

MeshData PrimitiveMeshBuilder::Build(PrimitiveMesh mesh) {
    switch (mesh) {
        case PrimitiveMesh::Cube:
            return Cube();
        case PrimitiveMesh::Sphere:
            return Sphere();
        case PrimitiveMesh::Capsule:
            return Capsule();
        case PrimitiveMesh::Cylinder:
            return Cylinder();
        case PrimitiveMesh::Cone:
            return Cone();
        case PrimitiveMesh::Plane:
            return Plane();
        case PrimitiveMesh::Quad:
            return Quad();
    }
    return {};
}

}  // namespace orvo
