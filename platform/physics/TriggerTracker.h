#pragma once

#include <cstdint>
#include <vector>

#include "platform/physics/ColliderSlot.h"
#include "platform/physics/PairSet.h"

namespace orvo {

class BroadPhase;
class Collider;
class GameObject;
class LayerMatrix;

// Keeps the overlapping trigger pairs from one step to the next and tells both sides: entry in
// the step a pair starts, stay in each later step, exit in the step it ends. A pair is named by
// the registration ids of its colliders, so a collider that left the world and came back makes
// new pairs and enters again. Callbacks may change anything: before each call the pair is
// checked again, and a pair whose collider has gone (disabled, deactivated, destroyed) is
// dropped without further calls while the other pairs go on.
class TriggerTracker {
  public:
    TriggerTracker();
    void Clear();
    void Collect(const std::vector<ColliderSlot>& slots, const BroadPhase& broad,
                 const LayerMatrix& layers);
    void Dispatch(const std::vector<ColliderSlot>& slots);
    size_t pairCount() const { return previous_.size(); }

  private:
    enum class Event { Enter, Stay, Exit };
    struct Pair {
        uint32_t firstId;
        uint32_t secondId;
        int firstSlot;
        int secondSlot;
        uint64_t key() const { return (uint64_t{firstId} << 32) | secondId; }
    };

    static bool Alive(const std::vector<ColliderSlot>& slots, int slot, uint32_t id);
    static bool PairAlive(const std::vector<ColliderSlot>& slots, const Pair& p) {
        return Alive(slots, p.firstSlot, p.firstId) && Alive(slots, p.secondSlot, p.secondId);
    }
    // Tells one side; false when the pair died during the calls.
    static bool Tell(const std::vector<ColliderSlot>& slots, const Pair& p, bool firstSide,
                     Event e);
    static bool Deliver(const std::vector<ColliderSlot>& slots, const Pair& p, GameObject& object,
                        Collider& other, Event e);

    std::vector<Pair> current_;
    std::vector<Pair> previous_;
    PairSet currentKeys_;
    PairSet previousKeys_;
};

}  // namespace orvo
