#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/render/Material.h"

namespace orvo {

enum class PrimitiveMesh { Cube, Sphere, Capsule, Cylinder, Cone, Plane, Quad };

// Draws one primitive mesh at its object's world placement with one or more materials (the first
// colours the mesh; further ones are kept for callers that fade or tint every material).
class MeshRenderer : public Component {
public:
    explicit MeshRenderer(PrimitiveMesh m = PrimitiveMesh::Cube, Color c = Color::white())
        : mesh(m), materials{Material{c}} {}

    PrimitiveMesh mesh;
    std::vector<Material> materials;
    bool enabled = true;

    Material& material() { return materials.front(); }
    const Material& material() const { return materials.front(); }
};

}  // namespace orvo
