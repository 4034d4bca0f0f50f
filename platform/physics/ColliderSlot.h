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
    bool large = false;      // too big for the grid; kept in a plain list
    int16_t group = -1;      // moving colliders: the group of layer and kind it is sorted into
    uint32_t staticTag = 0;  // static colliders: layer and trigger flag the static index holds
    Bounds indexedBounds;    // bounds under which the static index holds it
};

}  // namespace orvo
