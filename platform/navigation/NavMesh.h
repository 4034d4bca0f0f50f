#pragma once

#include <vector>

#include "platform/math/Vector3.h"
#include "platform/navigation/NavMeshBuildSettings.h"
#include "platform/navigation/NavMeshHit.h"
#include "platform/physics/DebugLine.h"

namespace orvo {

// The walkable surface of the loaded scene.
class NavMesh {
  public:
    static constexpr int AllAreas = -1;

    // Builds the surface synchronously from every active object carrying NavMeshWalkable, cut
    // by the solid level colliders of the other objects, and places every enabled agent on it
    // again. The previous surface is dropped. False when nothing walkable came out.
    static bool BuildFromScene(const NavMeshBuildSettings& settings = {});
    static void Clear();
    static bool isBuilt();

    // The surface point nearest to `sourcePosition` within `maxDistance` (straight-line) over
    // the areas of `areaMask`; hit.hit tells whether one was found.
    static bool SamplePosition(Vector3 sourcePosition, NavMeshHit& hit, float maxDistance,
                               int areaMask);

    // Appends the polygon edges of the surface (debug overlay).
    static void CollectDebugLines(std::vector<DebugLine>& out);
};

}  // namespace orvo
