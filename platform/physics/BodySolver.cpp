#include "platform/physics/BodySolver.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/physics/BroadPhase.h"
#include "platform/physics/LayerMatrix.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/ShapeQueries.h"

namespace orvo {

namespace {

constexpr float kContactSlop = 1e-5f;

bool IsFinite(Vector3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

float SmallestExtent(const ColliderShape& s) {
    if (s.kind == ColliderShape::Kind::Round) return s.radius;
    return std::fmin(s.halfSize.x, std::fmin(s.halfSize.y, s.halfSize.z));
}

}  // namespace

void BodySolver::Step(float dt, Vector3 gravity, std::vector<ColliderSlot>& slots,
                      const std::vector<Rigidbody*>& bodies, const BroadPhase& broad,
                      const LayerMatrix& layers) {
    GroupCollidersByBody(slots, bodies.size());
    for (size_t b = 0; b < bodies.size(); ++b) {
        Rigidbody* body = bodies[b];
        if (!body || body->isKinematic) continue;
        MoveBody(*body, static_cast<int>(b), dt, gravity, slots, broad, layers);
    }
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
    for (int iteration = 0; iteration < kResolveIterations; ++iteration) {
        bool pushed = false;
        for (int i = groupStart_[bodySlot]; i < groupStart_[bodySlot + 1]; ++i) {
            ColliderSlot& solid = slots[grouped_[i]];
            if (solid.isTrigger) continue;
            broad.ForEachStaticNear(solid.shape.bounds, [&](int other) {
                const ColliderSlot& wall = slots[other];
                if (wall.isTrigger || layers.Ignores(solid.layer, wall.layer)) return;
                Contact contact;
                if (!shape_queries::Penetration(solid.shape, wall.shape, contact)) return;
                if (contact.depth <= kContactSlop) return;
                Vector3 push = contact.normal * contact.depth;
                TranslateSolids(bodySlot, push, slots);
                total += push;
                float into = Vector3::Dot(velocity, contact.normal);
                if (into < 0.0f) velocity -= contact.normal * into;
                pushed = true;
            });
        }
        if (!pushed) break;
    }
    return total;
}

void BodySolver::TranslateSolids(int bodySlot, Vector3 offset,
                                 std::vector<ColliderSlot>& slots) const {
    for (int i = groupStart_[bodySlot]; i < groupStart_[bodySlot + 1]; ++i) {
        ColliderSlot& s = slots[grouped_[i]];
        if (!s.isTrigger) s.shape.Translate(offset);
    }
}

}  // namespace orvo
