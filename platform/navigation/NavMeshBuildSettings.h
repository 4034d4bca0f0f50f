#pragma once

#include <cstdint>

#include "platform/core/Layers.h"

namespace orvo {

// How the walkable surface is built: the size of the agents it is built for and the resolution
// of the voxel grid it is carved from. Lengths are world units, the slope is in degrees.
struct NavMeshBuildSettings {
    float agentRadius = 0.5f;
    float agentHeight = 2.0f;
    float agentMaxClimb = 0.4f;
    float agentMaxSlope = 45.0f;
    float cellSize = 0.2f;
    float cellHeight = 0.1f;
    // Regions smaller than this many square units are dropped (specks on props and ledges).
    float minRegionArea = 2.0f;
    // Only colliders of these layers are collected, walkable or cutting.
    uint32_t layerMask = Layers::kAllLayers;
};

}  // namespace orvo
