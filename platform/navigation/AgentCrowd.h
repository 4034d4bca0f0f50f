#pragma once

#include <cstdint>

#include "platform/math/Vector3.h"

class dtCrowd;

namespace orvo {

class NavMeshData;

// The crowd simulation that moves the agents over one walkable surface: path following with
// corner anticipation, separation and local avoidance, all agents in one update. Agents packed
// in a jam leave avoidance to separation and collision resolution until they have room again.
class AgentCrowd {
  public:
    struct Params {
        float radius = 0.5f;
        float height = 2.0f;
        float maxSpeed = 3.5f;
        float maxAcceleration = 8.0f;
    };

    AgentCrowd() = default;
    ~AgentCrowd();
    AgentCrowd(const AgentCrowd&) = delete;
    AgentCrowd& operator=(const AgentCrowd&) = delete;

    // Starts an empty crowd of room for `maxAgents` on `surface`; any earlier crowd is dropped.
    // The neighbour grid is sized for agents of `commonAgentRadius`; larger ones work too.
    bool Init(const NavMeshData& surface, int maxAgents, float commonAgentRadius);
    void Clear();
    bool ready() const { return crowd_ != nullptr; }

    // The new agent's index, or -1 when the crowd is full or the point is off the surface.
    int Add(Vector3 position, const Params& params);
    void Remove(int index);
    void SetParams(int index, const Params& params);
    bool RequestTarget(int index, uint32_t poly, Vector3 target);
    // Moves the agent toward `position` in the next Update, together with its own step: over
    // the surface, stopping at the surface's edges, keeping its path. False when the agent
    // cannot be moved (not walking on the surface).
    bool Nudge(int index, Vector3 position);
    void ResetTarget(int index);
    void Update(float dt);

    Vector3 Position(int index) const;
    Vector3 Velocity(int index) const;

  private:
    // True when `index` names an agent this crowd holds now (checked by Debug builds).
    bool Holds(int index) const;
    void SwitchAvoidanceByDensity();

    dtCrowd* crowd_ = nullptr;
};

}  // namespace orvo
