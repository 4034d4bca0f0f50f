#pragma once

#include "platform/core/Engine.h"
#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/NavMeshWalkable.h"
#include "platform/physics/BoxCollider.h"
#include "support/EngineFixture.h"

namespace orvo::test {

// Three floors with their tops at height 0: west (x 0..10, z 0..10), east (x 10..20, z 0..10)
// and north (x 0..20, z 10..20), with a wall (x 9.5..10.5, z 0..10, 3 high) between west and
// east. Walking from west to east means going round the wall through the north floor.
class NavigationTest : public EngineTest {
  protected:
    GameObject* west = nullptr;
    GameObject* east = nullptr;
    GameObject* north = nullptr;
    GameObject* wall = nullptr;

    GameObject& Box(const char* name, Vector3 center, Vector3 size, bool walkable) {
        GameObject& o = CreateGameObject(name);
        o.transform().SetPosition(center);
        o.AddComponent<BoxCollider>().size = size;
        if (walkable) o.AddComponent<NavMeshWalkable>();
        return o;
    }
    void MakeLayout() {
        west = &Box("West", {5, -0.5f, 5}, {10, 1, 10}, true);
        east = &Box("East", {15, -0.5f, 5}, {10, 1, 10}, true);
        north = &Box("North", {10, -0.5f, 15}, {20, 1, 10}, true);
        wall = &Box("Wall", {10, 1.5f, 5}, {1, 3, 10}, false);
    }
    NavMeshAgent& MakeAgent(Vector3 position, float speed = 5.0f) {
        GameObject& o = CreateGameObject("Agent");
        o.transform().SetPosition(position);
        NavMeshAgent& agent = o.AddComponent<NavMeshAgent>();
        agent.speed = speed;
        return agent;
    }
    static float Horizontal(Vector3 a, Vector3 b) {
        return Vector3::Distance({a.x, 0, a.z}, {b.x, 0, b.z});
    }
};

}  // namespace orvo::test
