/*
 * Ties an agent's life to its registration with NavigationWorld, which does the actual moving.
 * Enabling registers, disabling or destruction unregisters, and worldIndex_ tells which state
 * holds.
 */
#include "platform/navigation/NavMeshAgent.h"

#include "platform/navigation/NavigationWorld.h"

namespace orvo {

NavMeshAgent::~NavMeshAgent() {
    // The world may already be gone at shutdown, so alive() is asked before Get().
    if (worldIndex_ >= 0 && NavigationWorld::alive()) NavigationWorld::Get().Unregister(*this);
}

void NavMeshAgent::SetEnabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    NavigationWorld& world = NavigationWorld::Get();
    // On an inactive object only the flag changes; OnEnable registers the agent later.
    if (value && isEnabledInScene() && worldIndex_ < 0) world.Register(*this);
    if (!value && worldIndex_ >= 0) world.Unregister(*this);
}

bool NavMeshAgent::isOnNavMesh() const {
    // A registered agent can still lack a crowd slot when no surface is under it.
    return worldIndex_ >= 0 && crowdIndex_ >= 0;
}

bool NavMeshAgent::SetDestination(Vector3 target) {
    return NavigationWorld::Get().SetDestination(*this, target);
}

void NavMeshAgent::ResetPath() {
    NavigationWorld::Get().ResetPath(*this);
}

bool NavMeshAgent::Warp(Vector3 position) {
    if (worldIndex_ < 0) return false;
    return NavigationWorld::Get().Place(*this, position);
}

Vector3 NavMeshAgent::velocity() const {
    return isOnNavMesh() ? NavigationWorld::Get().VelocityOf(*this) : Vector3::zero();
}

void NavMeshAgent::OnEnable() {
    if (enabled_) NavigationWorld::Get().Register(*this);
}

void NavMeshAgent::OnDisable() {
    if (worldIndex_ >= 0) NavigationWorld::Get().Unregister(*this);
}

}  // namespace orvo
