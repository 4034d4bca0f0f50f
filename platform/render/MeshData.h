#pragma once

#include <cstdint>
#include <vector>

#include "platform/math/Vector3.h"

namespace orvo {

// Triangles of a primitive mesh in the world's left-handed frame. Every triangle (a, b, c) has
// cross(b - a, c - a) pointing out of the surface: clockwise when seen from outside.
struct MeshData {
    struct Vertex {
        Vector3 position;
        Vector3 normal;
    };
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
};

}  // namespace orvo
