#pragma once

#include "platform/core/Component.h"

namespace orvo {

// Marks an object's solid colliders as floor for the walkable surface: their faces that slope
// no more than the agents can climb become walkable. Solid level colliders of objects without
// this marker (walls, props) cut holes in the surface instead.
class NavMeshWalkable : public Component {};

}  // namespace orvo
