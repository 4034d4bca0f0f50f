#include "platform/navigation/AgentCrowd.h"

#include <DetourCommon.h>
#include <DetourCrowd.h>
#include <DetourNavMesh.h>

#include "platform/core/Assert.h"
#include "platform/navigation/NavMeshData.h"

namespace orvo {

namespace {

// The crowd's settings, chosen on a crowd of 500 enemies pressing into one room and one of 500
// wandering between rooms (NavigationBench); costs are per agent and update, chasing/wandering.
//
// Neighbours and wall edges are gathered within 2.5 radii of an agent. With the neighbour grid
// sized for the common agent (see Init), 4 radii cost 3.6/3.4 us, 3 radii 3.0/2.7 and 2.5 radii
// 2.8/2.5, with no more agents sinking into each other: avoidance only needs the agents it may
// touch within the next moments, and every extra neighbour costs samples.
constexpr float kNeighbourRangeInRadii = 2.5f;
// Pushes agents apart that come closer than their neighbour range, on top of the collision
// resolution; it costs too little to measure.
constexpr float kSeparationWeight = 2.0f;
// Turns are anticipated and the corridor is re-planned every half second round what blocks it
// (topology optimisation, one agent per update). The per-frame visibility shortcut is left out:
// a ray per agent and frame (0.15 to 0.3 us) for paths the string-pulling of the corridor
// already keeps short.
constexpr unsigned char kUpdateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OBSTACLE_AVOIDANCE |
                                       DT_CROWD_SEPARATION | DT_CROWD_OPTIMIZE_TOPO;
// An agent with this many neighbours in range stops sampling for a free velocity, the largest
// single cost, until it has at most kFreedNeighbours again. Packed in a jam there is no free
// velocity to find; separation and collision resolution hold the agents apart there, and
// avoidance steers them again once they have room. This took the crowd from 2.7/2.6 us to
// 1.9/1.6 us, and a crowd squeezing round a wall got through faster (70 of 81 agents arrived
// in the time in which 43 did with avoidance throughout).
constexpr int kCrowdedNeighbours = 3;
constexpr int kFreedNeighbours = 1;

dtCrowdAgentParams ToDetour(const AgentCrowd::Params& p) {
    dtCrowdAgentParams d{};
    d.radius = p.radius;
    d.height = p.height;
    d.maxAcceleration = p.maxAcceleration;
    d.maxSpeed = p.maxSpeed;
    d.collisionQueryRange = p.radius * kNeighbourRangeInRadii;
    d.pathOptimizationRange = p.radius * 30.0f;  // used by the visibility shortcut only
    d.separationWeight = kSeparationWeight;
    d.updateFlags = kUpdateFlags;
    d.obstacleAvoidanceType = 0;
    d.queryFilterType = 0;
    return d;
}

}  // namespace

AgentCrowd::~AgentCrowd() {
    Clear();
}

void AgentCrowd::Clear() {
    dtFreeCrowd(crowd_);
    crowd_ = nullptr;
}

bool AgentCrowd::Init(const NavMeshData& surface, int maxAgents, float commonAgentRadius) {
    Clear();
    crowd_ = dtAllocCrowd();
    if (!crowd_ || !crowd_->init(maxAgents, commonAgentRadius, surface.mesh())) {
        Clear();
        return false;
    }
    // Adaptive sampling at low quality (11 velocities around the wanted one, one refinement).
    // One ring of 5 saved 0.3 us while every agent sampled but let agents brush into each other;
    // once jammed agents stop sampling it saves nothing measurable.
    dtObstacleAvoidanceParams avoidance = *crowd_->getObstacleAvoidanceParams(0);
    avoidance.velBias = 0.5f;
    avoidance.adaptiveDivs = 5;
    avoidance.adaptiveRings = 2;
    avoidance.adaptiveDepth = 1;
    crowd_->setObstacleAvoidanceParams(0, &avoidance);
    return true;
}

int AgentCrowd::Add(Vector3 position, const Params& params) {
    if (!crowd_) return -1;
    const float pos[3] = {position.x, position.y, position.z};
    dtCrowdAgentParams d = ToDetour(params);
    int index = crowd_->addAgent(pos, &d);
    if (index < 0) return -1;
    if (crowd_->getAgent(index)->state == DT_CROWDAGENT_STATE_INVALID) {
        crowd_->removeAgent(index);
        return -1;
    }
    return index;
}

bool AgentCrowd::Holds(int index) const {
    return crowd_ && index >= 0 && index < crowd_->getAgentCount() &&
           crowd_->getAgent(index)->active;
}

void AgentCrowd::Remove(int index) {
    ORVO_ASSERT(index < 0 || !crowd_ || Holds(index), "removing an agent the crowd does not hold");
    if (crowd_ && index >= 0) crowd_->removeAgent(index);
}

void AgentCrowd::SetParams(int index, const Params& params) {
    if (!crowd_ || index < 0) return;
    ORVO_ASSERT(Holds(index), "setting the parameters of an agent the crowd does not hold");
    dtCrowdAgentParams d = ToDetour(params);
    crowd_->updateAgentParameters(index, &d);
}

bool AgentCrowd::RequestTarget(int index, uint32_t poly, Vector3 target) {
    if (!crowd_ || index < 0) return false;
    ORVO_ASSERT(Holds(index), "a move target for an agent the crowd does not hold");
    const float pos[3] = {target.x, target.y, target.z};
    return crowd_->requestMoveTarget(index, poly, pos);
}

bool AgentCrowd::Nudge(int index, Vector3 position) {
    if (!crowd_ || index < 0) return false;
    dtCrowdAgent* agent = crowd_->getEditableAgent(index);
    if (!agent || !agent->active || agent->state != DT_CROWDAGENT_STATE_WALKING) return false;
    // The update ends by sliding every walking agent's path from where it stood to where the
    // agent went, over the surface and up to its edges; starting from the nudged point, that
    // slide carries the nudge too, for the price of one move over the surface instead of two.
    const float pos[3] = {position.x, position.y, position.z};
    dtVcopy(agent->npos, pos);
    return true;
}

void AgentCrowd::ResetTarget(int index) {
    if (!crowd_ || index < 0) return;
    ORVO_ASSERT(Holds(index), "stopping an agent the crowd does not hold");
    crowd_->resetMoveTarget(index);
    // Halt at once rather than drift on the remaining velocity.
    dtCrowdAgent* agent = crowd_->getEditableAgent(index);
    if (agent) {
        for (int i = 0; i < 3; ++i) agent->vel[i] = agent->dvel[i] = agent->nvel[i] = 0.0f;
    }
}

void AgentCrowd::Update(float dt) {
    if (!crowd_) return;
    SwitchAvoidanceByDensity();
    crowd_->update(dt, nullptr);
}

void AgentCrowd::SwitchAvoidanceByDensity() {
    for (int i = 0; i < crowd_->getAgentCount(); ++i) {
        dtCrowdAgent* agent = crowd_->getEditableAgent(i);
        if (!agent->active) continue;
        unsigned char& flags = agent->params.updateFlags;
        bool avoiding = (flags & DT_CROWD_OBSTACLE_AVOIDANCE) != 0;
        if (avoiding && agent->nneis >= kCrowdedNeighbours) {
            flags = static_cast<unsigned char>(flags & ~DT_CROWD_OBSTACLE_AVOIDANCE);
        } else if (!avoiding && agent->nneis <= kFreedNeighbours) {
            flags = static_cast<unsigned char>(flags | DT_CROWD_OBSTACLE_AVOIDANCE);
        }
    }
}

Vector3 AgentCrowd::Position(int index) const {
    ORVO_ASSERT(Holds(index), "the position of an agent the crowd does not hold");
    const float* p = crowd_->getAgent(index)->npos;
    return {p[0], p[1], p[2]};
}

Vector3 AgentCrowd::Velocity(int index) const {
    ORVO_ASSERT(Holds(index), "the velocity of an agent the crowd does not hold");
    const float* v = crowd_->getAgent(index)->vel;
    return {v[0], v[1], v[2]};
}

}  // namespace orvo
