#include "platform/navigation/AgentCrowd.h"

#include <DetourCrowd.h>
#include <DetourNavMesh.h>

#include "platform/navigation/NavMeshData.h"

namespace orvo {

namespace {

dtCrowdAgentParams ToDetour(const AgentCrowd::Params& p) {
    dtCrowdAgentParams d{};
    d.radius = p.radius;
    d.height = p.height;
    d.maxAcceleration = p.maxAcceleration;
    d.maxSpeed = p.maxSpeed;
    // Neighbours within a dozen radii are avoided; the path is straightened over thirty.
    d.collisionQueryRange = p.radius * 12.0f;
    d.pathOptimizationRange = p.radius * 30.0f;
    d.separationWeight = 2.0f;
    d.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION |
                    DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;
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

bool AgentCrowd::Init(const NavMeshData& surface, int maxAgents, float maxAgentRadius) {
    Clear();
    crowd_ = dtAllocCrowd();
    if (!crowd_ || !crowd_->init(maxAgents, maxAgentRadius, surface.mesh())) {
        Clear();
        return false;
    }
    // Adaptive sampling at low density: several hundred agents avoid each other every frame.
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

void AgentCrowd::Remove(int index) {
    if (crowd_ && index >= 0) crowd_->removeAgent(index);
}

void AgentCrowd::SetParams(int index, const Params& params) {
    if (!crowd_ || index < 0) return;
    dtCrowdAgentParams d = ToDetour(params);
    crowd_->updateAgentParameters(index, &d);
}

bool AgentCrowd::RequestTarget(int index, uint32_t poly, Vector3 target) {
    if (!crowd_ || index < 0) return false;
    const float pos[3] = {target.x, target.y, target.z};
    return crowd_->requestMoveTarget(index, poly, pos);
}

void AgentCrowd::ResetTarget(int index) {
    if (!crowd_ || index < 0) return;
    crowd_->resetMoveTarget(index);
    // Halt at once rather than drift on the remaining velocity.
    dtCrowdAgent* agent = crowd_->getEditableAgent(index);
    if (agent) {
        for (int i = 0; i < 3; ++i) agent->vel[i] = agent->dvel[i] = agent->nvel[i] = 0.0f;
    }
}

void AgentCrowd::Update(float dt) {
    if (crowd_) crowd_->update(dt, nullptr);
}

Vector3 AgentCrowd::Position(int index) const {
    const float* p = crowd_->getAgent(index)->npos;
    return {p[0], p[1], p[2]};
}

Vector3 AgentCrowd::Velocity(int index) const {
    const float* v = crowd_->getAgent(index)->vel;
    return {v[0], v[1], v[2]};
}

}  // namespace orvo
