#pragma once

#include <cstdint>

#include "platform/physics/ColliderShape.h"

namespace orvo {

class Collider;
class GameObject;
class Rigidbody;

// What the physics world knows about one registered collider during a step. Slots are reused;
// `id` tells registrations apart, so a record naming an old id is recognised as stale without
// touching the (possibly destroyed) collider.
struct ColliderSlot {
    Collider* collider = nullptr;
    uint32_t id = 0;  // 0 while the slot is free
    // Refreshed at the start of every step.
    GameObject* object = nullptr;
    Rigidbody* body = nullptr;
    ColliderShape shape;
    int layer = 0;
    bool valid = false;  // the shape could be built and the object is not being destroyed
    bool isTrigger = false;
    bool isStatic = false;  // level geometry: meets only colliders that are not
    // Broad-phase bookkeeping.
    bool inStaticIndex = false;
    bool large = false;    // too big for the grid; kept in a plain list
    Bounds indexedBounds;  // bounds under which the static index holds it
};

}  // namespace orvo
