#pragma once

#include <memory>

#include "platform/navigation/NavMeshData.h"

namespace orvo {

class NavMeshGeometry;
struct NavMeshBuildSettings;

// Turns collected geometry into a walkable surface: voxelise, keep the spans an agent can stand
// on (enough head room, not on a ledge, away from walls by the agent radius), split them into
// regions and trace those into convex polygons with a height detail mesh.
class NavMeshBuilder {
  public:
    // Null when there is nothing walkable.
    static std::unique_ptr<NavMeshData> Build(const NavMeshGeometry& geometry,
                                              const NavMeshBuildSettings& settings);
};

}  // namespace orvo
