/*
 * Forwards each static call to the one PhysicsWorld, which is created on first use and holds the
 * gravity, the layer matrix and the colliders.
 */
#include "platform/physics/Physics.h"

#include "platform/physics/PhysicsWorld.h"

namespace orvo {

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, uint32_t layerMask) {
    return PhysicsWorld::Get().Raycast(ray, hit, maxDistance, layerMask);
}

Vector3 Physics::gravity() {
    return PhysicsWorld::Get().gravity();
}

void Physics::SetGravity(Vector3 g) {
    PhysicsWorld::Get().SetGravity(g);
}

void Physics::IgnoreLayerCollision(int a, int b, bool ignore) {
    // A layer out of range leaves the matrix unchanged; a valid pair is stored in both directions.
    PhysicsWorld::Get().layers().SetIgnored(a, b, ignore);
}

bool Physics::GetIgnoreLayerCollision(int a, int b) {
    return PhysicsWorld::Get().layers().Ignores(a, b);
}

void Physics::CollectDebugLines(std::vector<DebugLine>& out) {
    PhysicsWorld::Get().CollectDebugLines(out);
}

}  // namespace orvo
