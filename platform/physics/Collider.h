#pragma once

#include <cstdint>

#include "platform/core/Component.h"
#include "platform/math/Vector3.h"
#include "platform/physics/Bounds.h"
#include "platform/physics/ColliderShape.h"

namespace orvo {

class Rigidbody;
struct WorldPose;

// A volume of the physics world, given in the object's local space (centre and size, scaled by
// the object's world scale and turned by its world rotation). A solid collider stops rigid
// bodies; a trigger only reports overlaps. Colliders join the world when their object becomes
// active and leave it when it goes inactive or when they are disabled; a collider that comes
// back while overlapping something enters it again.
//
// Trigger events need at least one trigger and at least one side that is not level geometry.
// Level geometry is a solid collider with no rigid body on its object or a parent, or a trigger
// marked `isStatic`.
class Collider : public Component {
  public:
    ~Collider() override;
    bool isTrigger = false;
    // Marks a trigger as part of the level: it only meets colliders that are not.
    bool isStatic = false;
    Vector3 center{};

    bool enabled() const { return enabled_; }
    void SetEnabled(bool value);
    // The rigid body that moves this collider: on its object or the nearest parent that has
    // one, or null.
    Rigidbody* attachedRigidbody() const;
    // The world-space box around the collider as it stands now (empty at the object's position
    // when the collider cannot take part).
    Bounds bounds() const;
    // True when this collider is a solid without a rigid body, or a trigger marked isStatic.
    bool isLevelGeometry() const;

    void OnEnable() override;
    void OnDisable() override;

    // Builds the world shape from the current placement. False when the collider cannot take
    // part (non-finite placement, size or scale of zero or less); that is logged once until the
    // collider is sound again.
    bool BuildWorldShape(ColliderShape& out) const;

  protected:
    Collider() = default;
    // Builds the shape from the world pose; returns a description of what is wrong, or null.
    virtual const char* BuildShape(const WorldPose& pose, ColliderShape& out) const = 0;
    Vector3 WorldCenter(const WorldPose& pose) const;

  private:
    friend class PhysicsWorld;

    bool enabled_ = true;
    mutable bool problemLogged_ = false;
    int slot_ = -1;
    uint32_t registrationId_ = 0;
    Rigidbody* attachedBody_ = nullptr;
};

}  // namespace orvo
