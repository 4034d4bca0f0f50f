#pragma once

#include "platform/render/MeshData.h"
#include "platform/render/MeshRenderer.h"

namespace orvo {

// The shapes renderers draw, centred on the object's origin:
//   Cube      1 x 1 x 1
//   Sphere    diameter 1
//   Capsule   height 2, radius 0.5, along y
//   Cylinder  height 2, radius 0.5, along y
//   Cone      height 1, base radius 0.5, tip up
//   Plane     10 x 10 in x and z, facing up (+y)
//   Quad      1 x 1 in x and y, facing the viewer on its -z side
class PrimitiveMeshBuilder {
  public:
    static constexpr int kRoundSegments = 16;
    static constexpr int kSphereRings = 10;

    // `segments` around round shapes and `rings` from pole to pole of spheres and capsule ends
    // (made even). MeshDetail lists the coarser versions drawn for objects that cover few pixels.
    static MeshData Build(PrimitiveMesh mesh, int segments = kRoundSegments,
                          int rings = kSphereRings);
};

}  // namespace orvo
