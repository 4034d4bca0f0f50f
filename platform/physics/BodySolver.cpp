#include "platform/physics/BodySolver.h"

#include <cmath>
#include <utility>

#include "platform/core/GameObject.h"
#include "platform/math/Mathf.h"
#include "platform/physics/BroadPhase.h"
#include "platform/physics/LayerMatrix.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/ShapeQueries.h"

namespace orvo {

namespace {

constexpr float kContactSlop = 1e-5f;
constexpr float kCoincident = 1e-5f;
constexpr float kGoldenAngle = 2.39996323f;
// The rounds visit a long list of pairs in this many interleaved runs, each at least this long.
constexpr size_t kLanes = 4;
constexpr size_t kShortestRun = 32;

bool IsFinite(Vector3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// How readily a body gives way to a push: 0 for a kinematic body, which is never moved.
float InverseMass(const Rigidbody& body) {
    if (body.isKinematic) return 0.0f;
    float m = body.mass;
    return std::isfinite(m) && m > 0.0f ? 1.0f / m : 1.0f;
}

float SmallestExtent(const ColliderShape& s) {
    if (s.kind == ColliderShape::Kind::Round) return s.radius;
    return std::fmin(s.halfSize.x, std::fmin(s.halfSize.y, s.halfSize.z));
}

bool Upright(const ColliderShape& s) {
    return s.segmentA.x == s.segmentB.x && s.segmentA.z == s.segmentB.z;
}

constexpr uint32_t kNeverMeasured = 0xFFFFFFFFu;
// Room around a body's solids within which the level geometry gathered for it still serves:
// more than a step's walk or push, so that a walking body gathers anew every few steps only.
constexpr float kNearMargin = 0.5f;
// Room for the near lists of a crowd, so that they do not grow during play.
constexpr size_t kNearListRoom = 8192;
constexpr size_t kContactsPerCollider = 4;

}  // namespace

BodySolver::Cores BodySolver::CoresOf(const ColliderShape& a, const ColliderShape& b) {
    using Kind = ColliderShape::Kind;
    if (a.kind != Kind::Round || b.kind != Kind::Round) return Cores::None;
    return Upright(a) && Upright(b) ? Cores::Upright : Cores::Segments;
}

void BodySolver::Step(float dt, Vector3 gravity, std::vector<ColliderSlot>& slots,
                      const std::vector<Rigidbody*>& bodies, const BroadPhase& broad,
                      const LayerMatrix& layers) {
    GroupCollidersByBody(slots, bodies.size());
    KeepNearLists(bodies, broad.staticGeneration());
    for (size_t b = 0; b < bodies.size(); ++b) {
        Rigidbody* body = bodies[b];
        if (!body || body->isKinematic) continue;
        MoveBody(*body, static_cast<int>(b), dt, gravity, slots, broad, layers);
    }
}

void BodySolver::KeepNearLists(const std::vector<Rigidbody*>& bodies, uint32_t staticGeneration) {
    if (nearSlots_.capacity() < kNearListRoom) nearSlots_.reserve(kNearListRoom);
    if (spareNearSlots_.capacity() < kNearListRoom) spareNearSlots_.reserve(kNearListRoom);
    if (staticGeneration != nearGeneration_) {
        nearGeneration_ = staticGeneration;
        near_.assign(bodies.size(), Near{});
        nearSlots_.clear();
        return;
    }
    near_.resize(bodies.size());
    // Lists left behind by bodies that gathered anew, or that are gone, are dropped here.
    spareNearSlots_.clear();
    for (size_t b = 0; b < near_.size(); ++b) {
        Near& near = near_[b];
        if (near.count < 0) continue;
        if (!bodies[b] || bodies[b]->isKinematic) {
            near = Near{};
            continue;
        }
        const int start = static_cast<int>(spareNearSlots_.size());
        spareNearSlots_.insert(spareNearSlots_.end(), nearSlots_.begin() + near.start,
                               nearSlots_.begin() + near.start + near.count);
        near.start = start;
    }
    std::swap(nearSlots_, spareNearSlots_);
}

void BodySolver::GroupCollidersByBody(const std::vector<ColliderSlot>& slots, size_t bodyCount) {
    groupStart_.assign(bodyCount + 1, 0);
    size_t total = 0;
    for (const ColliderSlot& s : slots) {
        if (s.id == 0 || !s.valid || !s.body || s.body->slot_ < 0) continue;
        ++groupStart_[static_cast<size_t>(s.body->slot_) + 1];
        ++total;
    }
    for (size_t b = 1; b <= bodyCount; ++b) groupStart_[b] += groupStart_[b - 1];
    grouped_.resize(total);
    // Fill from the back so that each group keeps slot order.
    for (size_t i = slots.size(); i-- > 0;) {
        const ColliderSlot& s = slots[i];
        if (s.id == 0 || !s.valid || !s.body || s.body->slot_ < 0) continue;
        grouped_[--groupStart_[static_cast<size_t>(s.body->slot_) + 1]] = static_cast<int>(i);
    }
    for (size_t b = 0; b < bodyCount; ++b) groupStart_[b] = groupStart_[b + 1];
    groupStart_[bodyCount] = static_cast<int>(total);
}

void BodySolver::MoveBody(Rigidbody& body, int bodySlot, float dt, Vector3 gravity,
                          std::vector<ColliderSlot>& slots, const BroadPhase& broad,
                          const LayerMatrix& layers) {
    Vector3 velocity = body.velocity_;
    if (body.useGravity) velocity += gravity * dt;

    float smallest = INFINITY;
    for (int i = groupStart_[bodySlot]; i < groupStart_[bodySlot + 1]; ++i) {
        const ColliderSlot& s = slots[grouped_[i]];
        if (!s.isTrigger) smallest = std::fmin(smallest, SmallestExtent(s.shape));
    }
    float travel = (velocity * dt).magnitude();
    int substeps = 1;
    if (std::isfinite(smallest) && smallest > 0.0f && travel > smallest * 0.5f) {
        substeps = static_cast<int>(std::ceil(travel / (smallest * 0.5f)));
        if (substeps > kMaxSubsteps) substeps = kMaxSubsteps;
    }

    Vector3 offset{};
    float stepTime = dt / static_cast<float>(substeps);
    for (int step = 0; step < substeps; ++step) {
        Vector3 move = velocity * stepTime;
        offset += move;
        TranslateSolids(bodySlot, move, slots);
        offset += Resolve(bodySlot, velocity, slots, broad, layers);
    }
    if (!IsFinite(offset) || !IsFinite(velocity)) return;
    Place(body, bodySlot, offset, velocity, slots);
}

void BodySolver::Place(Rigidbody& body, int bodySlot, Vector3 offset, Vector3 velocity,
                       std::vector<ColliderSlot>& slots) const {
    body.velocity_ = velocity;
    Transform& t = body.transform();
    t.SetPosition(t.position() + offset);
    // Triggers riding on the body follow it; the solids were moved along the way.
    for (int i = groupStart_[bodySlot]; i < groupStart_[bodySlot + 1]; ++i) {
        ColliderSlot& s = slots[grouped_[i]];
        if (s.isTrigger) s.shape.Translate(offset);
    }
}

Vector3 BodySolver::Resolve(int bodySlot, Vector3& velocity, std::vector<ColliderSlot>& slots,
                            const BroadPhase& broad, const LayerMatrix& layers) {
    Vector3 total{};
    int nearCount = 0;
    const int* near = NearStatics(bodySlot, slots, broad, nearCount);
    for (int iteration = 0; iteration < kResolveIterations; ++iteration) {
        bool pushed = false;
        for (int i = groupStart_[bodySlot]; i < groupStart_[bodySlot + 1]; ++i) {
            ColliderSlot& solid = slots[grouped_[i]];
            if (solid.isTrigger) continue;
            for (int n = 0; n < nearCount; ++n) {
                const ColliderSlot& wall = slots[near[n]];
                if (wall.isTrigger || !wall.shape.bounds.Intersects(solid.shape.bounds) ||
                    layers.Ignores(solid.layer, wall.layer)) {
                    continue;
                }
                Contact contact;
                if (!shape_queries::Penetration(solid.shape, wall.shape, contact)) continue;
                if (contact.depth <= kContactSlop) continue;
                Vector3 push = contact.normal * contact.depth;
                TranslateSolids(bodySlot, push, slots);
                total += push;
                float into = Vector3::Dot(velocity, contact.normal);
                if (into < 0.0f) velocity -= contact.normal * into;
                pushed = true;
            }
        }
        if (!pushed) break;
    }
    return total;
}

const int* BodySolver::NearStatics(int bodySlot, const std::vector<ColliderSlot>& slots,
                                   const BroadPhase& broad, int& count) {
    bool any = false;
    Bounds solids;
    for (int i = groupStart_[bodySlot]; i < groupStart_[bodySlot + 1]; ++i) {
        const ColliderSlot& s = slots[grouped_[i]];
        if (s.isTrigger) continue;
        if (any) {
            solids.Encapsulate(s.shape.bounds);
        } else {
            solids = s.shape.bounds;
            any = true;
        }
    }
    if (static_cast<size_t>(bodySlot) >= near_.size()) near_.resize(bodySlot + 1);
    Near& near = near_[bodySlot];
    bool inside =
        near.count >= 0 && near.room.Contains(solids.min()) && near.room.Contains(solids.max());
    if (!inside && any) {
        const Vector3 margin{kNearMargin, kNearMargin, kNearMargin};
        near.room = Bounds::FromMinMax(solids.min() - margin, solids.max() + margin);
        near.start = static_cast<int>(nearSlots_.size());
        broad.ForEachStaticNear(near.room, [&](int s) { nearSlots_.push_back(s); });
        near.count = static_cast<int>(nearSlots_.size()) - near.start;
    }
    count = any ? near.count : 0;
    return nearSlots_.data() + near.start;
}

// Two upright cores (spheres included): side by side the closest points are level; otherwise
// they are the facing ends. Small enough to be inlined into the rounds. Apart, the depth tells
// the gap as for PenetrationOf.
inline bool BodySolver::UprightPenetration(const BodyContact& c, Contact& out) const {
    const Vector3 shiftA = round_[c.firstBody].shift;
    const Vector3 shiftB = round_[c.secondBody].shift;
    const float lowA = c.firstA.y + shiftA.y, topA = c.firstB.y + shiftA.y;
    const float lowB = c.secondA.y + shiftB.y, topB = c.secondB.y + shiftB.y;
    Vector3 d{(c.firstA.x + shiftA.x) - (c.secondA.x + shiftB.x),
              lowA > topB ? lowA - topB : (lowB > topA ? topA - lowB : 0.0f),
              (c.firstA.z + shiftA.z) - (c.secondA.z + shiftB.z)};
    float sq = d.sqrMagnitude();
    if (sq >= c.reach * c.reach) {
        out.depth = c.reach - std::sqrt(sq);
        return false;
    }
    float distance = std::sqrt(sq);
    out.normal = distance > 0.0f ? d * (1.0f / distance) : Vector3::up();
    out.depth = c.reach - distance;
    return true;
}

// One pair in one round: measured unless known to be apart still, and pushed apart when it
// overlaps. True when it was pushed.
inline bool BodySolver::Separate(size_t k, const std::vector<ColliderSlot>& slots) {
    BodyContact& c = contacts_[k];
    BodyRound& first = round_[c.firstBody];
    BodyRound& second = round_[c.secondBody];
    const uint32_t moves = first.moves + second.moves;
    const float travel = first.travel + second.travel;
    if (moves == c.apartAt || travel - c.travelAt < c.gap) return false;
    Contact contact;
    bool touching = c.cores == Cores::Upright ? UprightPenetration(c, contact)
                                              : PenetrationOf(c, slots, contact);
    if (!touching || contact.depth <= kContactSlop) {
        c.apartAt = moves;
        c.travelAt = travel;
        c.gap = touching ? 0.0f : -contact.depth;
        return false;
    }
    // Two round shapes whose cores meet have no direction between them. Going up would stack a
    // crowd that presses on one point; going sideways, each pair its own way, spreads it over
    // the floor instead.
    if (c.cores != Cores::None && contact.depth >= c.reach - kCoincident) {
        float angle = static_cast<float>(k) * kGoldenAngle;
        contact.normal = {Mathf::Cos(angle), 0.0f, Mathf::Sin(angle)};
    }
    Vector3 push = contact.normal * contact.depth;
    if (c.firstShare > 0.0f) Shift(first, push * c.firstShare, contact.depth * c.firstShare);
    if (c.secondShare > 0.0f) Shift(second, push * -c.secondShare, contact.depth * c.secondShare);
    // The bodies stop closing in on each other, the lighter one giving more.
    float closing = Vector3::Dot(first.velocity - second.velocity, contact.normal);
    if (closing < 0.0f) {
        first.velocity -= contact.normal * (closing * c.firstShare);
        second.velocity += contact.normal * (closing * c.secondShare);
    }
    return true;
}

bool BodySolver::SeparateBodies(std::vector<ColliderSlot>& slots,
                                const std::vector<Rigidbody*>& bodies, const BroadPhase& broad,
                                const LayerMatrix& layers) {
    round_.assign(bodies.size(), BodyRound{});
    CollectBodyContacts(slots, broad);
    if (contacts_.empty()) return false;
    for (const BodyContact& c : contacts_) {
        round_[c.firstBody].velocity = bodies[c.firstBody]->velocity_;
        round_[c.secondBody].velocity = bodies[c.secondBody]->velocity_;
    }
    bool movedAny = false;
    for (int iteration = 0; iteration < kContactIterations; ++iteration) {
        bool pushed = false;
        // Pairs come sorted by slot, so neighbours in the list mostly share a body and each
        // would wait for the push before it. A crowd's list is visited in interleaved runs
        // instead: lane by lane, one pair of each run in turn, each run in its own order, so
        // that the processor works on pairs that do not wait for each other.
        const size_t count = contacts_.size();
        const size_t lanes = count >= kLanes * kShortestRun ? kLanes : 1;
        const size_t run = (count + lanes - 1) / lanes;
        for (size_t step = 0; step < run; ++step) {
            for (size_t k = step; k < count; k += run) pushed |= Separate(k, slots);
        }
        if (!pushed) break;
        movedAny = true;
    }
    if (movedAny) ApplyShifts(slots, bodies, broad, layers);
    return movedAny;
}

// The overlap after both bodies have moved by their shifts so far, for pairs that are not both
// upright (those take UprightPenetration). Round shapes are tested on their moved cores, without
// copying the shapes; when apart, the depth tells the gap between them (as a depth below 0).
bool BodySolver::PenetrationOf(const BodyContact& c, const std::vector<ColliderSlot>& slots,
                               Contact& out) const {
    const Vector3 shiftA = round_[c.firstBody].shift;
    const Vector3 shiftB = round_[c.secondBody].shift;
    if (c.cores == Cores::None) {
        ColliderShape a = slots[c.firstSlot].shape;
        ColliderShape b = slots[c.secondSlot].shape;
        a.Translate(shiftA);
        b.Translate(shiftB);
        return shape_queries::Penetration(a, b, out);
    }
    Vector3 pa, pb;
    shape_queries::ClosestPointsOfSegments(c.firstA + shiftA, c.firstB + shiftA, c.secondA + shiftB,
                                           c.secondB + shiftB, pa, pb);
    Vector3 d = pa - pb;
    float sq = d.sqrMagnitude();
    if (sq >= c.reach * c.reach) {
        out.depth = c.reach - std::sqrt(sq);
        return false;
    }
    float distance = std::sqrt(sq);
    out.normal = distance > 0.0f ? d / distance : Vector3::up();
    out.depth = c.reach - distance;
    return true;
}

void BodySolver::CollectBodyContacts(const std::vector<ColliderSlot>& slots,
                                     const BroadPhase& broad) {
    contacts_.clear();
    // Room for a jam's pairs before the first one: packed round bodies touch about three others
    // each on average (six neighbours, each pair counted once).
    if (contacts_.capacity() < kContactsPerCollider * slots.size()) {
        contacts_.reserve(kContactsPerCollider * slots.size());
    }
    broad.ForEachContactPair(slots, [&](int a, int b) {
        const ColliderSlot& sa = slots[a];
        const ColliderSlot& sb = slots[b];
        if (sa.body == sb.body || sa.body->slot_ < 0 || sb.body->slot_ < 0) return;
        float wa = InverseMass(*sa.body);
        float wb = InverseMass(*sb.body);
        if (!(wa + wb > 0.0f)) return;
        const ColliderShape& ca = sa.shape;
        const ColliderShape& cb = sb.shape;
        BodyContact c{a,
                      b,
                      sa.body->slot_,
                      sb.body->slot_,
                      wa / (wa + wb),
                      wb / (wa + wb),
                      CoresOf(ca, cb),
                      ca.radius + cb.radius,
                      ca.segmentA,
                      ca.segmentB,
                      cb.segmentA,
                      cb.segmentB,
                      kNeverMeasured,
                      0.0f,
                      0.0f};
        if (c.cores == Cores::Upright) {
            if (c.firstA.y > c.firstB.y) std::swap(c.firstA, c.firstB);
            if (c.secondA.y > c.secondB.y) std::swap(c.secondA, c.secondB);
        }
        contacts_.push_back(c);
    });
}

void BodySolver::Shift(BodyRound& body, Vector3 offset, float length) {
    body.shift += offset;
    body.travel += length;
    ++body.moves;
}

void BodySolver::ApplyShifts(std::vector<ColliderSlot>& slots,
                             const std::vector<Rigidbody*>& bodies, const BroadPhase& broad,
                             const LayerMatrix& layers) {
    for (size_t b = 0; b < bodies.size(); ++b) {
        const BodyRound& moved = round_[b];
        if (moved.moves == 0) continue;
        Rigidbody& body = *bodies[b];
        int bodySlot = static_cast<int>(b);
        TranslateSolids(bodySlot, moved.shift, slots);
        Vector3 velocity = moved.velocity;
        Vector3 offset = moved.shift + Resolve(bodySlot, velocity, slots, broad, layers);
        if (!IsFinite(offset) || !IsFinite(velocity)) continue;
        Place(body, bodySlot, offset, velocity, slots);
    }
}

void BodySolver::TranslateSolids(int bodySlot, Vector3 offset,
                                 std::vector<ColliderSlot>& slots) const {
    for (int i = groupStart_[bodySlot]; i < groupStart_[bodySlot + 1]; ++i) {
        ColliderSlot& s = slots[grouped_[i]];
        if (!s.isTrigger) s.shape.Translate(offset);
    }
}

}  // namespace orvo
