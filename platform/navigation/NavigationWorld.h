#pragma once

#include <memory>
#include <vector>

#include "platform/core/EngineSystem.h"
#include "platform/math/Vector3.h"
#include "platform/navigation/AgentCrowd.h"
#include "platform/navigation/NavMeshData.h"
#include "platform/navigation/NavMeshGeometry.h"
#include "platform/navigation/NavMeshHit.h"
#include "platform/physics/DebugLine.h"

namespace orvo {

class NavMeshAgent;
struct NavMeshBuildSettings;

// The walkable surface of the loaded scene and the agents on it. Joins the engine's systems on
// first use and moves the agents once per frame, after the frame's delayed calls. A new build
// replaces the surface and places every enabled agent on it again.
class NavigationWorld : public EngineSystem {
  public:
    // How many agents the crowd holds unless told otherwise: twice the live-enemy budget.
    static constexpr int kMaxAgents = 1024;
    // The most SetAgentCapacity accepts (the crowd keeps about 2 KB per agent).
    static constexpr int kAgentCapacityLimit = 8192;
    // How far from an agent's position a surface point may be for the agent to be placed on it.
    static constexpr Vector3 kPlacementReach{1.0f, 2.0f, 1.0f};
    // How far from a destination a surface point may be for the agent to head there.
    static constexpr Vector3 kDestinationReach{2.0f, 4.0f, 2.0f};

    static NavigationWorld& Get();
    // False once the world has been torn down at process exit.
    static bool alive() { return alive_; }
    ~NavigationWorld() override { alive_ = false; }

    void LateFrame(float deltaTime) override;
    void OnEngineReset() override;
    int order() const override { return 100; }

    // Builds from the active scene; `owner` (may be null) is remembered as the surface's owner.
    // True when the new surface has at least one polygon; the old surface is gone either way.
    bool Build(const NavMeshBuildSettings& settings, const void* owner);
    void ClearSurface();
    bool hasSurface() const { return surface_ != nullptr; }
    const void* surfaceOwner() const { return owner_; }
    int polygonCount() const { return surface_ ? surface_->polygonCount() : 0; }

    bool SamplePosition(Vector3 source, NavMeshHit& hit, float maxDistance, int areaMask) const;
    void CollectDebugLines(std::vector<DebugLine>& out) const;

    // Room in the crowd, for a pool that holds more agents than kMaxAgents; clamped to 1 ..
    // kAgentCapacityLimit. On a built surface the crowd is made anew at once and every enabled
    // agent placed again (keeping its destination); agents beyond the room are refused with one
    // log line. Back to kMaxAgents when the engine is reset.
    void SetAgentCapacity(int count);
    int agentCapacity() const { return capacity_; }

    void Register(NavMeshAgent& agent);
    void Unregister(NavMeshAgent& agent);
    bool Place(NavMeshAgent& agent, Vector3 position);
    bool SetDestination(NavMeshAgent& agent, Vector3 target);
    void ResetPath(NavMeshAgent& agent);
    Vector3 VelocityOf(const NavMeshAgent& agent) const;
    size_t agentCount() const { return agents_.size(); }

  private:
    NavigationWorld();
    // Starts an empty crowd on the surface and places every registered agent on it again.
    bool RestartCrowd();
    void Detach(NavMeshAgent& agent);
    void ApplySettings(NavMeshAgent& agent);
    void FollowCrowd(NavMeshAgent& agent, float deltaTime);
    static AgentCrowd::Params ParamsOf(const NavMeshAgent& agent);

    std::unique_ptr<NavMeshData> surface_;
    const void* owner_ = nullptr;
    AgentCrowd crowd_;
    std::vector<NavMeshAgent*> agents_;
    NavMeshGeometry geometry_;
    int capacity_ = kMaxAgents;
    bool crowdFullLogged_ = false;
    static inline bool alive_ = false;
};

}  // namespace orvo
