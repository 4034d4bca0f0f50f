#pragma once

#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector2.h"

namespace orvo {

// One switchable visual piece of a wall. Each requirement is a cell offset pointing from a room
// to the wall: the piece shows when any of them, subtracted from the wall's cell, lands on an
// occupied cell.
struct DungeonGraphicToggle {
    Ref<GameObject> toggle;
    std::vector<Vector2> requirements;
};

}  // namespace orvo
