#pragma once

#include <cstdint>
#include <limits>
#include <vector>

#include "platform/core/Layers.h"
#include "platform/math/Ray.h"
#include "platform/math/Vector3.h"
#include "platform/physics/DebugLine.h"
#include "platform/physics/RaycastHit.h"

namespace orvo {

// Queries and settings of the physics world.
class Physics {
  public:
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    // The nearest collider of the masked layers that the ray enters within maxDistance
    // (triggers included; a collider the ray starts inside is not hit).
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = kInfinity,
                        uint32_t layerMask = Layers::kAllLayers);

    static Vector3 gravity();
    static void SetGravity(Vector3 g);

    // Colliders of layers a and b neither trigger each other nor push each other.
    static void IgnoreLayerCollision(int a, int b, bool ignore = true);
    static bool GetIgnoreLayerCollision(int a, int b);

    // Appends the outline of every collider in the world (debug overlay).
    static void CollectDebugLines(std::vector<DebugLine>& out);
};

}  // namespace orvo
