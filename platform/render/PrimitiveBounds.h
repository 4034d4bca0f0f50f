#pragma once

#include "platform/math/Vector3.h"
#include "platform/render/MeshRenderer.h"

namespace orvo {

// Sizes of the primitive shapes under a scale, for culling and for picking a level of detail.
class PrimitiveBounds {
  public:
    // Half the size of the shape's box at scale 1 (see PrimitiveMeshBuilder for the shapes).
    static Vector3 HalfExtents(PrimitiveMesh mesh);
    // The radius of a sphere about the object's origin that holds the scaled shape, whatever
    // its rotation.
    static float BoundingRadius(PrimitiveMesh mesh, Vector3 scale);
    // The radius of the shape's rounded outline, which its number of segments has to follow;
    // 0 for shapes with flat faces only.
    static float RoundRadius(PrimitiveMesh mesh, Vector3 scale);
    // The longest edge between neighbouring vertices of the scaled shape at a level of detail
    // (MeshDetail): what is worked out per vertex is only known that often across it.
    static float VertexSpacing(PrimitiveMesh mesh, Vector3 scale, int level);
};

}  // namespace orvo
