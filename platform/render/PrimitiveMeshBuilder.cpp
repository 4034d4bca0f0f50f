#include "platform/render/PrimitiveMeshBuilder.h"

#include <cmath>
#include <utility>
#include <vector>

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
        return {radius * Mathf::Sin(angle), y, radius * Mathf::Cos(angle)};
    }
    // A disc of radius 0.5 facing up or down at height y.
    void Disc(float y, bool up) {
        Vector3 n{0.0f, up ? 1.0f : -1.0f, 0.0f};
        uint32_t centre = Add({0.0f, y, 0.0f}, n);
        uint32_t first = static_cast<uint32_t>(data.vertices.size());
        for (int i = 0; i < segments; ++i) Add(Ring(i, 0.5f, y), n);
        for (int i = 0; i < segments; ++i) Triangle(centre, first + i, first + (i + 1) % segments);
    }
    // One row of a shape turned about the y axis: a ring of `segments` vertices at `radius`
    // and height `y` whose normals lean up by `normalY` over a horizontal part of `normalOut`,
    // or a single vertex on the axis when the radius is 0 (a pole). Rows share their vertices
    // with both neighbouring bands: the shapes carry no texture seam to split them at.
    struct Row {
        float radius;
        float y;
        float normalOut;
        float normalY;
    };
    uint32_t AddRow(const Row& row) {
        uint32_t first = static_cast<uint32_t>(data.vertices.size());
        if (row.radius == 0.0f) {
            Add({0.0f, row.y, 0.0f}, {0.0f, row.normalY, 0.0f});
            return first;
        }
        for (int s = 0; s < segments; ++s) {
            Vector3 out = Ring(s, 1.0f, 0.0f);
            Add({out.x * row.radius, row.y, out.z * row.radius},
                {out.x * row.normalOut, row.normalY, out.z * row.normalOut});
        }
        return first;
    }
    // The band of triangles between two rows made by AddRow.
    void Band(uint32_t a, bool aPole, uint32_t b, bool bPole) {
        for (int s = 0; s < segments; ++s) {
            uint32_t next = static_cast<uint32_t>((s + 1) % segments);
            if (aPole) {
                Triangle(a, b + s, b + next);
            } else if (bPole) {
                Triangle(a + s, a + next, b);
            } else {
                Quad(a + s, a + next, b + next, b + s);
            }
        }
    }
    // A surface of revolution through the rows from top to bottom.
    template <class Rows>
    void Lathe(const Rows& rows) {
        uint32_t previous = 0;
        bool previousPole = false;
        bool firstRow = true;
        for (const Row& row : rows) {
            bool pole = row.radius == 0.0f;
            uint32_t at = AddRow(row);
            if (!firstRow) Band(previous, previousPole, at, pole);
            previous = at;
            previousPole = pole;
            firstRow = false;
        }
    }
    // Latitude `r` of a sphere of radius 0.5 (0 the top pole, `rings` the bottom one), moved
    // up by `offset`.
    Row SphereRow(int r, float offset) const {
        float polar = Mathf::PI * static_cast<float>(r) / static_cast<float>(rings);
        float ringRadius = 0.5f * Mathf::Sin(polar);
        float y = 0.5f * Mathf::Cos(polar);
        if (r == 0 || r == rings)
            return {0.0f, r == 0 ? 0.5f + offset : -0.5f + offset, 0.0f, r == 0 ? 1.0f : -1.0f};
        return {ringRadius, y + offset, ringRadius, y};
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

void Sphere(Builder& b) {
    std::vector<Builder::Row> rows;
    for (int r = 0; r <= b.rings; ++r) rows.push_back(b.SphereRow(r, 0.0f));
    b.Lathe(rows);
}

void Capsule(Builder& b) {
    // Two hemispheres half a unit above and below the centre; the band between their equators
    // is the straight side.
    std::vector<Builder::Row> rows;
    for (int r = 0; r <= b.rings / 2; ++r) rows.push_back(b.SphereRow(r, 0.5f));
    for (int r = b.rings / 2; r <= b.rings; ++r) rows.push_back(b.SphereRow(r, -0.5f));
    b.Lathe(rows);
}

void Cylinder(Builder& b) {
    const Builder::Row side[] = {{0.5f, 1.0f, 1.0f, 0.0f}, {0.5f, -1.0f, 1.0f, 0.0f}};
    b.Lathe(side);
    b.Disc(1.0f, true);
    b.Disc(-1.0f, false);
}

void Cone(Builder& b) {
    // The side's normals lean up by the slope: radius 0.5 over height 1. Each segment has its
    // own tip vertex, with the normal of the segment's middle, so the tip is lit like its side.
    uint32_t ring = b.AddRow({0.5f, -0.5f, 0.5f, 0.25f});
    for (int s = 0; s < b.segments; ++s) {
        uint32_t next = static_cast<uint32_t>((s + 1) % b.segments);
        const auto& v = b.data.vertices;
        Vector3 middle = v[ring + s].normal + v[ring + next].normal;
        uint32_t tip = b.Add({0.0f, 0.5f, 0.0f}, middle);
        b.Triangle(ring + s, tip, ring + next);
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
            Sphere(b);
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
