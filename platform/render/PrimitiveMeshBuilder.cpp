#include "platform/render/PrimitiveMeshBuilder.h"

#include <cmath>
#include <utility>

#include "platform/math/Mathf.h"

namespace orvo {

namespace {

class Builder {
  public:
    Builder(int segmentCount, int ringCount) : segments(segmentCount), rings(ringCount) {}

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
    Vector3 Ring(int i, float radius, float y) const {
        float angle = 2.0f * Mathf::PI * static_cast<float>(i) / static_cast<float>(segments);
        return {radius * std::sin(angle), y, radius * std::cos(angle)};
    }
    // A disc of radius 0.5 facing up or down at height y.
    void Disc(float y, bool up) {
        Vector3 n{0.0f, up ? 1.0f : -1.0f, 0.0f};
        uint32_t centre = Add({0.0f, y, 0.0f}, n);
        uint32_t first = static_cast<uint32_t>(data.vertices.size());
        for (int i = 0; i < segments; ++i) Add(Ring(i, 0.5f, y), n);
        for (int i = 0; i < segments; ++i) Triangle(centre, first + i, first + (i + 1) % segments);
    }
    // Rings of a sphere of radius 0.5 from latitude `fromRing` to `toRing` (0 the top pole,
    // `rings` the bottom one), moved up by `offset` (the two ends of a capsule).
    void SphereBand(int fromRing, int toRing, float offset) {
        uint32_t first = static_cast<uint32_t>(data.vertices.size());
        for (int r = fromRing; r <= toRing; ++r) {
            float polar = Mathf::PI * static_cast<float>(r) / static_cast<float>(rings);
            float y = 0.5f * std::cos(polar);
            float ringRadius = 0.5f * std::sin(polar);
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
    // The side of a cylinder of radius 0.5 from y = bottom to y = top.
    void Tube(float bottom, float top) {
        uint32_t first = static_cast<uint32_t>(data.vertices.size());
        for (int s = 0; s <= segments; ++s) {
            Vector3 p = Ring(s % segments, 0.5f, 0.0f);
            Add({p.x, top, p.z}, p);
            Add({p.x, bottom, p.z}, p);
        }
        for (int s = 0; s < segments; ++s) {
            uint32_t upper = first + s * 2;
            Quad(upper, upper + 2, upper + 3, upper + 1);
        }
    }

    const int segments;
    const int rings;
    MeshData data;
};

void Cube(Builder& b) {
    const Vector3 axes[3] = {Vector3::right(), Vector3::up(), Vector3::forward()};
    for (int axis = 0; axis < 3; ++axis) {
        Vector3 n = axes[axis];
        Vector3 u = axes[(axis + 1) % 3];
        Vector3 v = axes[(axis + 2) % 3];
        for (float side : {0.5f, -0.5f}) {
            b.FlatQuad(n * side - u * 0.5f - v * 0.5f, u, v, n * (side > 0.0f ? 1.0f : -1.0f));
        }
    }
}

void Capsule(Builder& b) {
    // Two hemispheres half a unit above and below the centre, joined by a tube.
    b.SphereBand(0, b.rings / 2, 0.5f);
    b.SphereBand(b.rings / 2, b.rings, -0.5f);
    b.Tube(-0.5f, 0.5f);
}

void Cylinder(Builder& b) {
    b.Tube(-1.0f, 1.0f);
    b.Disc(1.0f, true);
    b.Disc(-1.0f, false);
}

void Cone(Builder& b) {
    // The side's normals lean up by the slope: radius 0.5 over height 1.
    for (int s = 0; s < b.segments; ++s) {
        Vector3 p0 = b.Ring(s, 0.5f, -0.5f);
        Vector3 p1 = b.Ring(s + 1, 0.5f, -0.5f);
        Vector3 n0{p0.x, 0.25f, p0.z};
        Vector3 n1{p1.x, 0.25f, p1.z};
        uint32_t a = b.Add(p0, n0);
        uint32_t c = b.Add(p1, n1);
        uint32_t tip = b.Add({0.0f, 0.5f, 0.0f}, n0 + n1);
        b.Triangle(a, tip, c);
    }
    b.Disc(-0.5f, false);
}

void Plane(Builder& b) {
    // A grid, so that lighting and fog, worked out per pixel from interpolated values, stay
    // smooth across a large floor.
    constexpr int cells = 10;
    for (int i = 0; i < cells; ++i) {
        for (int k = 0; k < cells; ++k) {
            b.FlatQuad({-5.0f + static_cast<float>(i), 0.0f, -5.0f + static_cast<float>(k)},
                       Vector3::right(), Vector3::forward(), Vector3::up());
        }
    }
}

}  // namespace

MeshData PrimitiveMeshBuilder::Build(PrimitiveMesh mesh, int segments, int rings) {
    Builder b(segments < 3 ? 3 : segments, rings < 2 ? 2 : rings + rings % 2);
    switch (mesh) {
        case PrimitiveMesh::Cube:
            Cube(b);
            break;
        case PrimitiveMesh::Sphere:
            b.SphereBand(0, b.rings, 0.0f);
            break;
        case PrimitiveMesh::Capsule:
            Capsule(b);
            break;
        case PrimitiveMesh::Cylinder:
            Cylinder(b);
            break;
        case PrimitiveMesh::Cone:
            Cone(b);
            break;
        case PrimitiveMesh::Plane:
            Plane(b);
            break;
        case PrimitiveMesh::Quad:
            b.FlatQuad({-0.5f, -0.5f, 0.0f}, Vector3::right(), Vector3::up(), Vector3::back());
            break;
    }
    return std::move(b.data);
}

}  // namespace orvo
