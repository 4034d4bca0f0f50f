/*
 * Builds through NavigationWorld with this component as the owner.
 */
#include "platform/navigation/NavMeshSurface.h"

#include "platform/navigation/NavigationWorld.h"

namespace orvo {

bool NavMeshSurface::BuildNavMesh() {
    return NavigationWorld::Get().Build(settings, this);
}

void NavMeshSurface::OnDestroy() {
    NavigationWorld& world = NavigationWorld::Get();
    // A surface built since then for another owner must outlive this component.
    if (world.surfaceOwner() == this) world.ClearSurface();
}

}  // namespace orvo
