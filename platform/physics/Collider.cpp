/*
 * Keeps a collider's registration in step with its enabled flag and its object's activity, and
 * turns its placement into a checked world shape. A slot index of zero or more means the collider
 * is registered. BuildWorldShape wraps the subclass's BuildShape in finiteness checks, and
 * bounds() falls back to an empty box when it fails.
 */
#include "platform/physics/Collider.h"

#include <cmath>
#include <string>

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/WorldPose.h"

namespace orvo {

Collider::~Collider() {
    // Normally gone already (OnDisable runs before destruction); never leave a dangling slot.
    if (slot_ >= 0 && PhysicsWorld::alive()) PhysicsWorld::Get().Unregister(*this);
}

void Collider::SetEnabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    PhysicsWorld& world = PhysicsWorld::Get();
    // On an inactive object only the flag changes; OnEnable reads it later and registers then.
    if (value && isEnabledInScene() && slot_ < 0) world.Register(*this);
    if (!value && slot_ >= 0) world.Unregister(*this);
}

void Collider::OnEnable() {
    if (enabled_) PhysicsWorld::Get().Register(*this);
}

void Collider::OnDisable() {
    if (slot_ >= 0) PhysicsWorld::Get().Unregister(*this);
}

Rigidbody* Collider::attachedRigidbody() const {
    // The cached body is refreshed only while registered; otherwise the parents are searched on
    // every call.
    if (slot_ >= 0) return attachedBody_;
    return PhysicsWorld::FindAttachedBody(*this);
}

bool Collider::isLevelGeometry() const {
    return attachedRigidbody() == nullptr && (!isTrigger || isStatic);
}

Bounds Collider::bounds() const {
    ColliderShape shape;
    if (BuildWorldShape(shape)) return shape.bounds;
    return Bounds(gameObject().transform().position(), Vector3::zero());
}

Vector3 Collider::WorldCenter(const WorldPose& pose) const {
    return pose.TransformPoint(center);
}

namespace {
bool IsFinite(Vector3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}
}  // namespace

bool Collider::BuildWorldShape(ColliderShape& out) const {
    WorldPose pose = WorldPose::Of(gameObject().transform());
    const char* problem = pose.isFinite() ? BuildShape(pose, out) : "its placement is not finite";
    // A finite pose can still give non-finite bounds, for instance through `center`. The bounds
    // are tested only after BuildShape succeeded, since a failed build may leave them unset.
    if (!problem && !(IsFinite(out.bounds.min()) && IsFinite(out.bounds.max()))) {
        problem = "its centre or size is not finite";
    }
    if (problem) {
        if (!problemLogged_) {
            problemLogged_ = true;
            Debug::LogWarning("Collider on '" + gameObject().name + "' is skipped: " + problem);
        }
        return false;
    }
    problemLogged_ = false;
    return true;
}

}  // namespace orvo
