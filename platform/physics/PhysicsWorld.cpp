/*
 * Holds the registered colliders and rigid bodies in reusable slots and advances them one fixed
 * step at a time. Each step copies collider state into the slots, and the broad phase, solver and
 * trigger tracker then work from those copies. Colliders and bodies store their own slot index,
 * with -1 meaning unregistered, so joining twice or leaving twice does nothing. Attached bodies
 * are cached per collider and looked up again whenever a body joins or leaves. Raycasts and debug
 * lines build fresh shapes instead of using the step's copies.
 */
#include "platform/physics/PhysicsWorld.h"

#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/ShapeOutline.h"
#include "platform/physics/ShapeQueries.h"

namespace orvo {

PhysicsWorld& PhysicsWorld::Get() {
    static PhysicsWorld world;
    return world;
}

PhysicsWorld::PhysicsWorld() {
    slots_.reserve(2048);
    freeSlots_.reserve(2048);
    bodies_.reserve(256);
    freeBodies_.reserve(256);
    scratch_.reserve(64);
    Engine::Get().AddSystem(*this);
    alive_ = true;
}

void PhysicsWorld::Register(Collider& c) {
    if (c.slot_ >= 0) return;
    int slot;
    // Taking a freed slot first leaves the indices held by other colliders untouched and keeps the
    // list from growing.
    if (!freeSlots_.empty()) {
        slot = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        slot = static_cast<int>(slots_.size());
        slots_.emplace_back();
    }
    ColliderSlot& s = slots_[slot];
    s = ColliderSlot{};
    s.collider = &c;
    s.id = nextId_++;
    if (nextId_ == 0) nextId_ = 1;  // 0 marks a free slot
    c.slot_ = slot;
    c.registrationId_ = s.id;
    c.attachedBody_ = FindAttachedBody(c);
}

void PhysicsWorld::Unregister(Collider& c) {
    if (c.slot_ < 0) return;
    ColliderSlot& s = slots_[c.slot_];
    // The flag has to be read before the slot is cleared, or the static index would keep an entry
    // for a collider that has left.
    if (s.inStaticIndex) broad_.MarkStaticDirty();
    s = ColliderSlot{};
    freeSlots_.push_back(c.slot_);
    c.slot_ = -1;
    c.registrationId_ = 0;
    c.attachedBody_ = nullptr;
}

void PhysicsWorld::Register(Rigidbody& body) {
    if (body.slot_ >= 0) return;
    if (!freeBodies_.empty()) {
        body.slot_ = freeBodies_.back();
        freeBodies_.pop_back();
        bodies_[body.slot_] = &body;
    } else {
        body.slot_ = static_cast<int>(bodies_.size());
        bodies_.push_back(&body);
    }
    // The slot must be set by now, because FindAttachedBody accepts only registered bodies.
    RefreshAttachments(body.gameObject());
}

void PhysicsWorld::Unregister(Rigidbody& body) {
    if (body.slot_ < 0) return;
    bodies_[body.slot_] = nullptr;
    freeBodies_.push_back(body.slot_);
    body.slot_ = -1;
    // With the slot already given up, the search passes over this body, so its colliders fall to a
    // registered body further up or to none.
    RefreshAttachments(body.gameObject());
}

Rigidbody* PhysicsWorld::FindAttachedBody(const Collider& c) {
    // The walk starts at the collider's own object, so the nearest registered body wins over one
    // on a higher parent.
    for (const Transform* t = &c.transform(); t; t = t->parent()) {
        for (const auto& component : t->gameObject().components()) {
            auto* body = dynamic_cast<Rigidbody*>(component.get());
            if (body && body->slot_ >= 0) return body;
        }
    }
    return nullptr;
}

void PhysicsWorld::RefreshAttachments(GameObject& root) {
    scratch_.clear();
    root.GetComponentsInChildren<Collider>(scratch_, true);
    for (Collider* c : scratch_) {
        if (c->slot_ >= 0) c->attachedBody_ = FindAttachedBody(*c);
    }
}

void PhysicsWorld::RefreshSlots() {
    for (ColliderSlot& s : slots_) {
        if (s.id == 0) continue;
        Collider& c = *s.collider;
        GameObject& o = c.gameObject();
        s.object = &o;
        s.body = c.attachedBody_;
        s.isTrigger = c.isTrigger;
        // The same rule as Collider::isLevelGeometry, applied to the body cached for this step.
        s.isStatic = !s.body && (!c.isTrigger || c.isStatic);
        s.layer = o.layer;
        // When this is false the shape may be left over from an earlier step, so it must not be
        // read without checking `valid`.
        s.valid = !o.isPendingDestroy() && c.BuildWorldShape(s.shape);
    }
}

void PhysicsWorld::FixedStep(float fixedDeltaTime) {
    broad_.ResetCounters();
    RefreshSlots();
    broad_.RefreshStatic(slots_);
    // The solver runs on the refreshed slots and static index; the moving groups are rebuilt only
    // afterwards, from where it left the shapes.
    solver_.Step(fixedDeltaTime, gravity_, slots_, bodies_, broad_, layers_);
    broad_.RebuildMoving(slots_, layers_);
    // Pushes between bodies move shapes after the grid was built; the trigger search needs
    // them where they are now.
    if (solver_.SeparateBodies(slots_, bodies_, broad_, layers_)) {
        broad_.RefreshMovedForTriggers(slots_);
    }
    tracker_.Collect(slots_, broad_, layers_);
    tracker_.Dispatch(slots_);
}

void PhysicsWorld::OnEngineReset() {
    // Every object is gone by now; drop what might still point at them and the settings.
    for (ColliderSlot& s : slots_) {
        if (s.id != 0) {
            s.collider->slot_ = -1;
            s.collider->registrationId_ = 0;
            s.collider->attachedBody_ = nullptr;
        }
    }
    for (Rigidbody* b : bodies_) {
        if (b) b->slot_ = -1;
    }
    slots_.clear();
    freeSlots_.clear();
    bodies_.clear();
    freeBodies_.clear();
    // The id counter is not rewound here, so registrations after a reset do not start again from
    // ids already given out.
    broad_.Clear();
    tracker_.Clear();
    layers_.Reset();
    gravity_ = kDefaultGravity;
}

bool PhysicsWorld::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance,
                           uint32_t layerMask) const {
    Ray unit(ray.origin, ray.direction);
    // Written so that a NaN direction or distance fails the comparisons and is refused too; an
    // infinite maxDistance passes.
    bool usable = std::isfinite(unit.origin.x) && std::isfinite(unit.origin.y) &&
                  std::isfinite(unit.origin.z) && unit.direction.sqrMagnitude() > 0.5f &&
                  maxDistance > 0.0f;
    if (!usable) return false;
    bool found = false;
    float nearest = maxDistance;
    ColliderShape shape;
    for (const ColliderSlot& s : slots_) {
        if (s.id == 0) continue;
        const GameObject& o = s.collider->gameObject();
        // The range test comes before the shift, which is undefined for a negative or too large
        // count.
        if (o.layer < 0 || o.layer >= Layers::kCount || !(layerMask & (1u << o.layer))) continue;
        // Building the shape here lets the ray see objects where they stand now, even if they
        // moved since the last step.
        if (o.isPendingDestroy() || !s.collider->BuildWorldShape(shape)) continue;
        float distance = 0.0f;
        Vector3 normal;
        if (!shape_queries::Raycast(shape, unit, nearest, distance, normal)) continue;
        // `nearest` also caps the next query. Hits at 8, then 5, then 5 again leave the first
        // collider found at 5, since a tie does not replace it.
        if (found && distance >= nearest) continue;
        found = true;
        nearest = distance;
        hit.point = unit.GetPoint(distance);
        hit.normal = normal;
        hit.distance = distance;
        hit.collider = s.collider;
    }
    return found;
}

void PhysicsWorld::CollectDebugLines(std::vector<DebugLine>& out) const {
    ColliderShape shape;
    for (const ColliderSlot& s : slots_) {
        if (s.id == 0 || !s.collider->BuildWorldShape(shape)) continue;
        const Collider& c = *s.collider;
        // The trigger test comes first, so a trigger carried by a rigid body is drawn green, not
        // cyan.
        Color color = c.isTrigger             ? Color::green()
                      : c.attachedRigidbody() ? Color::cyan()
                                              : Color(0.6f, 0.6f, 0.6f, 1.0f);
        AppendShapeOutline(shape, color, out);
    }
}

}  // namespace orvo
