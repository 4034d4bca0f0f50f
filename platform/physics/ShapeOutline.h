#pragma once

#include <vector>

#include "platform/math/Color.h"
#include "platform/physics/ColliderShape.h"
#include "platform/physics/DebugLine.h"

namespace orvo {

// Appends the wire outline of a shape: the twelve edges of a box, three rings per end of a
// round shape and the lines joining them.
void AppendShapeOutline(const ColliderShape& shape, Color color, std::vector<DebugLine>& out);

}  // namespace orvo
