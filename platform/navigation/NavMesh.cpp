/*
 * Forwards each static call to the one NavigationWorld, which holds the surface; nothing is kept
 * here, so all callers share the same surface and a build or clear affects every one of them.
 */
#include "platform/navigation/NavMesh.h"

#include "platform/navigation/NavigationWorld.h"

namespace orvo {

bool NavMesh::BuildFromScene(const NavMeshBuildSettings& settings) {
    return NavigationWorld::Get().Build(settings, nullptr);
}

void NavMesh::Clear() {
    NavigationWorld::Get().ClearSurface();
}

bool NavMesh::isBuilt() {
    return NavigationWorld::Get().hasSurface();
}

bool NavMesh::SamplePosition(Vector3 sourcePosition, NavMeshHit& hit, float maxDistance,
                             int areaMask) {
    return NavigationWorld::Get().SamplePosition(sourcePosition, hit, maxDistance, areaMask);
}

void NavMesh::CollectDebugLines(std::vector<DebugLine>& out) {
    NavigationWorld::Get().CollectDebugLines(out);
}

}  // namespace orvo
