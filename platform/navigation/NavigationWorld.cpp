/*
 * Keeps the registered agents, the walkable surface and the crowd on it in step. Building a
 * surface or changing the capacity starts a new crowd and places the agents in it again. After
 * that LateFrame runs the cycle: changes made to the objects go into the crowd, the crowd moves,
 * and its results go back to the transforms. worldIndex_ is an agent's slot in agents_ and
 * crowdIndex_ its slot in the crowd; a registered agent can be without the latter while it is off
 * the surface.
 */
#include "platform/navigation/NavigationWorld.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/Assert.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/math/Mathf.h"
#include "platform/math/Quaternion.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/NavMeshBuilder.h"

namespace orvo {

namespace {

// Placement and destinations accept polygons with any flag set; SamplePosition takes its mask from
// the caller.
constexpr uint16_t kAnyArea = 0xFFFF;
constexpr float kLargestAgentRadius = 2.0f;
// The crowd's neighbour grid is sized for the common enemy (cells of three radii); larger agents
// cost a little more. Sized for the largest agent (cells of 6 units) a query handed back the
// first 32 agents of a dense crowd in no particular order, rarely the nearest: agents walked into
// each other and a crowd squeezing round a wall stalled (26 of 81 arrived, against 70 now).
constexpr float kCommonAgentRadius = 0.5f;
// Code moving an agent's object further than this is a teleport: the agent is placed anew.
// Smaller horizontal moves (a push between bodies, code nudging it) slide the agent over the
// surface there and keep its path; smaller vertical ones (a body settling on the floor) are
// overwritten by the crowd.
constexpr float kTeleportHorizontal = 1.0f;
constexpr float kTeleportVertical = 1.0f;
// Keeps tiny differences from being sent to the crowd as a push.
constexpr float kIgnoredDrift = 1e-4f;

bool IsFinite(Vector3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// The rotation that looks along the level direction (x, 0, z), which is not zero: a turn about
// the up axis alone, built as Quaternion::LookRotation builds it from its basis, without the
// basis (an agent turns every frame).
Quaternion YawTowards(float x, float z) {
    // The caller must rule out a zero direction, which would divide by zero here.
    float inverse = 1.0f / std::sqrt(x * x + z * z);
    float fx = x * inverse, fz = z * inverse;
    // Half-angle formulas: s is four times w, so (1, 0) gives s = 2.828 and y = w = 0.707, a
    // quarter turn. Near a half turn w approaches zero and the division would fail, so the other
    // branch derives w from y: (0, -1) gives s = 4, y = 1, w = 0.
    if (fz > -0.5f) {
        float s = std::sqrt(2.0f + 2.0f * fz) * 2.0f;
        return {0.0f, 2.0f * fx / s, 0.0f, 0.25f * s};
    }
    float s = std::sqrt(2.0f - 2.0f * fz) * 2.0f;
    return {0.0f, 0.25f * s, 0.0f, 2.0f * fx / s};
}

// Degrees between a rotation and a unit one, as Quaternion::Angle measures them.
float DegreesToUnit(Quaternion a, Quaternion unit) {
    float length = std::sqrt(Quaternion::Dot(a, a));
    if (length < 1e-12f) return Quaternion::Angle(a, unit);
    // A quaternion and its negative are the same rotation, so the sign is dropped and the result
    // stays within 180 degrees.
    float d = std::fabs(Quaternion::Dot(a, unit)) / length;
    // Rounding may lift d above 1, which has no arc cosine. The factor 2 is there because
    // quaternions hold half angles: d = 0.707 means 90 degrees.
    return 2.0f * Mathf::Acos(d > 1.0f ? 1.0f : d) * Mathf::Rad2Deg;
}

}  // namespace

NavigationWorld& NavigationWorld::Get() {
    static NavigationWorld world;
    return world;
}

NavigationWorld::NavigationWorld() {
    agents_.reserve(kMaxAgents);
    Engine::Get().AddSystem(*this);
    alive_ = true;
}

// The old surface is gone even when the build fails, and owner_ then stays null. On success the
// agents have already been placed when this returns.
bool NavigationWorld::Build(const NavMeshBuildSettings& settings, const void* owner) {
    ClearSurface();
    geometry_.CollectScene(settings);
    surface_ = NavMeshBuilder::Build(geometry_, settings);
    if (!surface_ || !RestartCrowd()) {
        surface_.reset();
        return false;
    }
    owner_ = owner;
    return true;
}

bool NavigationWorld::RestartCrowd() {
    // These indices belong to the crowd that Init drops. Left in place, they would make Detach
    // remove unrelated agents from the new one.
    for (NavMeshAgent* agent : agents_) agent->crowdIndex_ = -1;
    if (!crowd_.Init(*surface_, capacity_, kCommonAgentRadius)) return false;
    crowdFullLogged_ = false;
    for (size_t i = 0; i < agents_.size(); ++i) {
        NavMeshAgent& agent = *agents_[i];
        bool hadDestination = agent.hasDestination_;
        // Cleared so that Place does not request the stored polygon, which may belong to an
        // earlier surface. SetDestination looks the point up again; an agent that cannot be placed
        // loses its destination.
        agent.hasDestination_ = false;
        if (Place(agent, agent.transform().position()) && hadDestination) {
            SetDestination(agent, agent.destination_);
        }
    }
    return true;
}

// A changed capacity restarts the crowd, so agents are placed again from where their objects stand
// and lose their velocity. If that fails, the surface is dropped too.
void NavigationWorld::SetAgentCapacity(int count) {
    int wanted = std::clamp(count, 1, kAgentCapacityLimit);
    if (wanted == capacity_) return;
    capacity_ = wanted;
    if (agents_.capacity() < static_cast<size_t>(capacity_)) agents_.reserve(capacity_);
    if (surface_ && !RestartCrowd()) ClearSurface();
}

// Agents stay registered and keep their destinations, from which RestartCrowd can send them on
// over a new surface.
void NavigationWorld::ClearSurface() {
    for (NavMeshAgent* agent : agents_) agent->crowdIndex_ = -1;
    // The crowd was initialised with the surface's mesh, so it goes first.
    crowd_.Clear();
    surface_.reset();
    owner_ = nullptr;
}

void NavigationWorld::OnEngineReset() {
    // With -1 a later Unregister returns at once instead of indexing the emptied list.
    // ClearSurface also needs the list, so it is emptied last.
    for (NavMeshAgent* agent : agents_) agent->worldIndex_ = -1;
    ClearSurface();
    agents_.clear();
    capacity_ = kMaxAgents;
}

bool NavigationWorld::SamplePosition(Vector3 source, NavMeshHit& hit, float maxDistance,
                                     int areaMask) const {
    hit = NavMeshHit{};
    // Written as a negation so that a NaN distance is refused along with negative ones.
    if (!surface_ || !IsFinite(source) || !(maxDistance >= 0.0f)) return false;
    // An infinite distance is allowed but searched with a finite box.
    float reach = std::fmin(maxDistance, 1e6f);
    Vector3 point;
    NavMeshData::PolyRef poly = 0;
    uint16_t flags = static_cast<uint16_t>(static_cast<uint32_t>(areaMask) & 0xFFFFu);
    if (!surface_->Nearest(source, {reach, reach, reach}, flags, point, poly)) return false;
    float distance = Vector3::Distance(point, source);
    // The search box reaches further at its corners than the distance allows: with a limit of 1, a
    // point off by (0.9, 0.9, 0) is in the box but 1.27 away.
    if (distance > maxDistance) return false;
    hit.position = point;
    hit.distance = distance;
    hit.hit = true;
    return true;
}

void NavigationWorld::CollectDebugLines(std::vector<DebugLine>& out) const {
    if (surface_) surface_->AppendDebugLines(out);
}

void NavigationWorld::Register(NavMeshAgent& agent) {
    if (agent.worldIndex_ >= 0) return;
    agent.worldIndex_ = static_cast<int>(agents_.size());
    agents_.push_back(&agent);
    // The agent stays registered even if this fails. LateFrame does not try again, as
    // ApplySettings skips agents without a crowd index.
    Place(agent, agent.transform().position());
}

void NavigationWorld::Unregister(NavMeshAgent& agent) {
    if (agent.worldIndex_ < 0) return;
    Detach(agent);
    // The last agent fills the gap, so removal moves one entry and changes the list's order. When
    // the agent is itself the last, it briefly gets its own index back, which is why the -1 is
    // written afterwards.
    NavMeshAgent* last = agents_.back();
    agents_[agent.worldIndex_] = last;
    last->worldIndex_ = agent.worldIndex_;
    agents_.pop_back();
    agent.worldIndex_ = -1;
    agent.hasDestination_ = false;
}

void NavigationWorld::Detach(NavMeshAgent& agent) {
    if (agent.crowdIndex_ >= 0) crowd_.Remove(agent.crowdIndex_);
    agent.crowdIndex_ = -1;
}

AgentCrowd::Params NavigationWorld::ParamsOf(const NavMeshAgent& agent) {
    AgentCrowd::Params p;
    // Keeps the radius within 0.01 to 2. fmax and fmin return the other operand for NaN, so a NaN
    // radius becomes 0.01.
    p.radius = std::fmin(std::fmax(agent.radius, 0.01f), kLargestAgentRadius);
    p.height = std::fmax(agent.height, 0.01f);
    p.maxSpeed = std::fmax(agent.speed, 0.0f);
    p.maxAcceleration = std::fmax(agent.acceleration, 0.0f);
    return p;
}

bool NavigationWorld::Place(NavMeshAgent& agent, Vector3 position) {
    // Leaving first frees the agent's slot, so it can be placed again in a full crowd. If a later
    // step fails, the agent is off the surface.
    Detach(agent);
    if (!surface_ || !IsFinite(position)) return false;
    Vector3 point;
    NavMeshData::PolyRef poly = 0;
    if (!surface_->Nearest(position, kPlacementReach, kAnyArea, point, poly)) return false;
    int index = crowd_.Add(point, ParamsOf(agent));
    if (index < 0) {
        // Warns once per crowd; RestartCrowd arms the warning again.
        if (!crowdFullLogged_) {
            crowdFullLogged_ = true;
            Debug::LogWarning("NavMeshAgent on '" + agent.gameObject().name +
                              "' found no free place among the " + std::to_string(capacity_) +
                              " agents of the crowd");
        }
        return false;
    }
    agent.crowdIndex_ = index;
    // The fields are stored unclamped. A radius of 5 runs as 2, and comparing the field with 2
    // would send the settings again every frame.
    agent.appliedSpeed_ = agent.speed;
    agent.appliedAcceleration_ = agent.acceleration;
    agent.appliedRadius_ = agent.radius;
    agent.appliedHeight_ = agent.height;
    agent.appliedStopped_ = agent.isStopped;
    Transform& t = agent.transform();
    t.SetPosition(point);
    // Read back from the transform, so rounding in the conversion is not taken for a move next
    // frame.
    agent.placedPosition_ = t.position();
    // A newly added crowd agent has no target yet. A stopped one gets its target when
    // ApplySettings sees it released.
    if (agent.hasDestination_ && !agent.isStopped) {
        crowd_.RequestTarget(index, agent.destinationPoly_, agent.destination_);
    }
    return true;
}

bool NavigationWorld::SetDestination(NavMeshAgent& agent, Vector3 target) {
    if (!agent.isOnNavMesh() || !surface_ || !IsFinite(target)) return false;
    Vector3 point;
    NavMeshData::PolyRef poly = 0;
    if (!surface_->Nearest(target, kDestinationReach, kAnyArea, point, poly)) return false;
    agent.hasDestination_ = true;
    agent.destination_ = point;
    agent.destinationPoly_ = poly;
    // A stopped agent just remembers the destination until it is released.
    if (!agent.isStopped) crowd_.RequestTarget(agent.crowdIndex_, poly, point);
    return true;
}

void NavigationWorld::ResetPath(NavMeshAgent& agent) {
    agent.hasDestination_ = false;
    if (agent.isOnNavMesh()) crowd_.ResetTarget(agent.crowdIndex_);
}

Vector3 NavigationWorld::VelocityOf(const NavMeshAgent& agent) const {
    return agent.crowdIndex_ >= 0 && crowd_.ready() ? crowd_.Velocity(agent.crowdIndex_)
                                                    : Vector3::zero();
}

void NavigationWorld::ApplySettings(NavMeshAgent& agent) {
    if (agent.crowdIndex_ < 0) return;
    Vector3 now = agent.transform().position();
    Vector3 moved = now - agent.placedPosition_;
    // Squared, like the limits below: a push of (0.3, 0.4) gives 0.25 and nudges, one of (0.6,
    // 0.9) gives 1.17 and places the agent anew.
    float drift = moved.x * moved.x + moved.z * moved.z;
    if (drift > kTeleportHorizontal * kTeleportHorizontal ||
        std::fabs(moved.y) > kTeleportVertical) {
        // After a failure the crowd index is -1 and must not be used below. After a success Place
        // has stored the current settings, so the comparisons find no change.
        if (!Place(agent, now)) return;
    } else if (drift > kIgnoredDrift * kIgnoredDrift) {
        crowd_.Nudge(agent.crowdIndex_, now);
    }
    if (agent.speed != agent.appliedSpeed_ || agent.acceleration != agent.appliedAcceleration_ ||
        agent.radius != agent.appliedRadius_ || agent.height != agent.appliedHeight_) {
        crowd_.SetParams(agent.crowdIndex_, ParamsOf(agent));
        agent.appliedSpeed_ = agent.speed;
        agent.appliedAcceleration_ = agent.acceleration;
        agent.appliedRadius_ = agent.radius;
        agent.appliedHeight_ = agent.height;
    }
    if (agent.isStopped != agent.appliedStopped_) {
        agent.appliedStopped_ = agent.isStopped;
        // Stopping clears the crowd's target and velocity but leaves hasDestination_ set, so
        // releasing the agent resumes the same trip.
        if (agent.isStopped) {
            crowd_.ResetTarget(agent.crowdIndex_);
        } else if (agent.hasDestination_) {
            crowd_.RequestTarget(agent.crowdIndex_, agent.destinationPoly_, agent.destination_);
        }
    }
}

void NavigationWorld::FollowCrowd(NavMeshAgent& agent, float deltaTime) {
    ORVO_ASSERT(agent.crowdIndex_ >= 0, "following the crowd with an agent not on the surface");
    Transform& t = agent.transform();
    t.SetPosition(crowd_.Position(agent.crowdIndex_));
    agent.placedPosition_ = t.position();
    if (!agent.updateRotation) return;
    Vector3 v = crowd_.Velocity(agent.crowdIndex_);
    // The climb is ignored, so agents stay upright on slopes. Below 0.1 units per second the
    // heading is too uncertain to turn toward.
    v.y = 0.0f;
    if (v.sqrMagnitude() < 0.01f) return;
    Quaternion current = t.rotation();
    Quaternion wanted = YawTowards(v.x, v.z);
    float angle = DegreesToUnit(current, wanted);
    float turn = agent.angularSpeed * deltaTime;
    // Turns by at most this frame's share: 120 degrees per second over 0.02 s is 2.4 degrees, so a
    // gap of 48 degrees closes by a fraction of 0.05.
    t.SetRotation(angle <= turn ? wanted : Quaternion::Slerp(current, wanted, turn / angle));
}

void NavigationWorld::LateFrame(float deltaTime) {
    if (!surface_ || !(deltaTime > 0.0f)) return;
    // All agents' changes go in before the single crowd step, and results are read after it.
    // Following first would overwrite moves made by other code before they were noticed.
    for (size_t i = 0; i < agents_.size(); ++i) ApplySettings(*agents_[i]);
    crowd_.Update(deltaTime);
    for (size_t i = 0; i < agents_.size(); ++i) {
        // Checked after the update, because ApplySettings may have just lost an agent whose new
        // position is off the surface.
        if (agents_[i]->crowdIndex_ >= 0) FollowCrowd(*agents_[i], deltaTime);
    }
}

}  // namespace orvo
