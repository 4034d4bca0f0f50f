#pragma once

#include "platform/core/Component.h"
#include "platform/navigation/NavMeshBuildSettings.h"

namespace orvo {

// The scene's navigation surface with its build settings. BuildNavMesh builds the walkable
// surface synchronously from the active scene (see NavMesh::BuildFromScene); the surface it
// built is dropped again when this component is destroyed.
class NavMeshSurface : public Component {
  public:
    NavMeshBuildSettings settings;

    // True when a surface with at least one polygon was built.
    bool BuildNavMesh();
    void OnDestroy() override;
};

}  // namespace orvo
