#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"
#include "platform/render/Material.h"

namespace orvo {

enum class PrimitiveMesh { Cube, Sphere, Capsule, Cylinder, Cone, Plane, Quad };

// Draws one primitive mesh at its object's world placement with one or more materials. The first
// material colours the mesh; further ones are kept for callers that fade or tint every material.
// A material whose alpha is below 1 draws in the transparent pass, blended and sorted back to
// front. An animation controller on the object or a parent adds procedural motion (a bob while
// moving, a squash on an attack trigger).
class MeshRenderer : public Component {
  public:
    explicit MeshRenderer(PrimitiveMesh m = PrimitiveMesh::Cube, Color c = Color::white());
    ~MeshRenderer() override;

    PrimitiveMesh mesh;
    std::vector<Material> materials;
    bool enabled = true;

    Material& material() { return materials.front(); }
    const Material& material() const { return materials.front(); }

    // Every live renderer, for the drawing pass.
    static const std::vector<MeshRenderer*>& All();

    // Kept by the renderer between frames: the animation controller found for this object and
    // where it was last frame (for the bob of objects that move without animation values).
    struct DrawCache {
        Ref<Component> animator;
        int64_t animatorCheckedFrame = -1000000;
        Vector3 lastPosition{};
        float speed = 0.0f;
        float bobPhase = 0.0f;
    };
    DrawCache drawCache;
};

}  // namespace orvo
