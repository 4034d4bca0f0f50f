#include "platform/physics/TriggerTracker.h"

#include <algorithm>
#include <utility>

#include "platform/core/Engine.h"
#include "platform/physics/BroadPhase.h"
#include "platform/physics/Collider.h"
#include "platform/physics/LayerMatrix.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/ShapeQueries.h"

namespace orvo {

namespace {
// Room for the pairs of a busy arena, so that the lists do not grow during play.
constexpr size_t kExpectedPairs = 8192;
constexpr size_t kPairsPerCollider = 4;
}  // namespace

TriggerTracker::TriggerTracker() {
    current_.reserve(kExpectedPairs);
    previous_.reserve(kExpectedPairs);
    currentKeys_.Reset(kExpectedPairs);
    previousKeys_.Reset(kExpectedPairs);
}

void TriggerTracker::Clear() {
    current_.clear();
    previous_.clear();
    currentKeys_.Reset(0);
    previousKeys_.Reset(0);
}

void TriggerTracker::Collect(const std::vector<ColliderSlot>& slots, const BroadPhase& broad,
                             const LayerMatrix& layers) {
    current_.clear();
    // A scene that registers many colliders gets room for a few pairs each before its first
    // pile-up, rather than growing at each new high while it plays.
    const size_t expected = std::max(kExpectedPairs, kPairsPerCollider * slots.size());
    if (current_.capacity() < expected) {
        current_.reserve(expected);
        previous_.reserve(expected);
        currentKeys_.ReserveSlots(4 * expected);
        previousKeys_.ReserveSlots(4 * expected);
    }
    broad.ForEachTriggerPair(slots, [&](int a, int b) {
        const ColliderSlot& sa = slots[a];
        const ColliderSlot& sb = slots[b];
        if (!sa.isTrigger && !sb.isTrigger) return;
        // Parts of one object or of one body never trigger each other.
        if (sa.object == sb.object || (sa.body && sa.body == sb.body)) return;
        if (layers.Ignores(sa.layer, sb.layer)) return;
        if (!shape_queries::Overlaps(sa.shape, sb.shape)) return;
        if (sa.id < sb.id) {
            current_.push_back({sa.id, sb.id, a, b});
        } else {
            current_.push_back({sb.id, sa.id, b, a});
        }
    });
    // The two lists trade places every step: when one had to grow, grow the other with it, so
    // that the step after a new high does not allocate again.
    if (previous_.capacity() < current_.capacity()) previous_.reserve(current_.capacity());
    currentKeys_.Reset(current_.size());
    for (const Pair& p : current_) currentKeys_.Insert(p.key());
    // The key tables trade places too; the other one still holds the last step's keys, which
    // growing its storage leaves in place.
    previousKeys_.ReserveSlots(currentKeys_.slotCapacity());
}

void TriggerTracker::Dispatch(const std::vector<ColliderSlot>& slots) {
    for (size_t i = 0; i < current_.size(); ++i) {
        const Pair p = current_[i];
        Event e = previousKeys_.Contains(p.key()) ? Event::Stay : Event::Enter;
        if (Tell(slots, p, true, e)) Tell(slots, p, false, e);
    }
    for (size_t i = 0; i < previous_.size(); ++i) {
        const Pair p = previous_[i];
        if (currentKeys_.Contains(p.key())) continue;
        if (Tell(slots, p, true, Event::Exit)) Tell(slots, p, false, Event::Exit);
    }
    std::swap(current_, previous_);
    std::swap(currentKeys_, previousKeys_);
}

bool TriggerTracker::Alive(const std::vector<ColliderSlot>& slots, int slot, uint32_t id) {
    if (slot < 0 || static_cast<size_t>(slot) >= slots.size() || slots[slot].id != id) return false;
    const GameObject& o = slots[slot].collider->gameObject();
    return o.activeInHierarchy() && !o.isPendingDestroy();
}

bool TriggerTracker::Tell(const std::vector<ColliderSlot>& slots, const Pair& p, bool firstSide,
                          Event e) {
    if (!PairAlive(slots, p)) return false;
    Collider& self = *slots[firstSide ? p.firstSlot : p.secondSlot].collider;
    Collider& other = *slots[firstSide ? p.secondSlot : p.firstSlot].collider;
    GameObject& object = self.gameObject();
    if (!Deliver(slots, p, object, other, e)) return false;
    // A collider on a child of a body also reports to the body's object.
    Rigidbody* body = self.attachedRigidbody();
    if (body && &body->gameObject() != &object) {
        return Deliver(slots, p, body->gameObject(), other, e);
    }
    return true;
}

bool TriggerTracker::Deliver(const std::vector<ColliderSlot>& slots, const Pair& p,
                             GameObject& object, Collider& other, Event e) {
    Engine& engine = Engine::Get();
    bool called = false;
    // Indexes, not iterators: a callback may add components to this object.
    const auto& components = object.components();
    for (size_t k = 0; k < components.size(); ++k) {
        Component* c = components[k].get();
        if (!(c->moments() & kMomentTrigger) || !c->isEnabledInScene()) continue;
        // Only a callback can end the pair; look again after each one.
        if (called && !PairAlive(slots, p)) return false;
        called = true;
        switch (e) {
            case Event::Enter:
                engine.SafeCall(*c, "OnTriggerEnter", [c, &other] { c->OnTriggerEnter(other); });
                break;
            case Event::Stay:
                engine.SafeCall(*c, "OnTriggerStay", [c, &other] { c->OnTriggerStay(other); });
                break;
            case Event::Exit:
                engine.SafeCall(*c, "OnTriggerExit", [c, &other] { c->OnTriggerExit(other); });
                break;
        }
    }
    return !called || PairAlive(slots, p);
}

}  // namespace orvo
