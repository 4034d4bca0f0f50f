#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/EngineSystem.h"
#include "platform/math/Ray.h"
#include "platform/math/Vector3.h"
#include "platform/physics/BodySolver.h"
#include "platform/physics/BroadPhase.h"
#include "platform/physics/ColliderSlot.h"
#include "platform/physics/DebugLine.h"
#include "platform/physics/LayerMatrix.h"
#include "platform/physics/RaycastHit.h"
#include "platform/physics/TriggerTracker.h"

namespace orvo {

class Collider;
class GameObject;
class Rigidbody;

// The physics world: the registered colliders and bodies and the step that moves bodies and
// reports trigger contacts. Joins the engine's systems on first use. A step refreshes every
// collider's world shape, moves the bodies, finds the overlapping pairs through the broad phase
// and runs the trigger callbacks. Registering and unregistering reuse slots, so pooled objects
// coming and going allocate nothing once the world has seen its largest crowd.
class PhysicsWorld : public EngineSystem {
  public:
    static PhysicsWorld& Get();
    // False once the world has been torn down at process exit.
    static bool alive() { return alive_; }
    ~PhysicsWorld() override { alive_ = false; }

    void FixedStep(float fixedDeltaTime) override;
    void OnEngineReset() override;
    int order() const override { return -100; }

    void Register(Collider& c);
    void Unregister(Collider& c);
    void Register(Rigidbody& body);
    void Unregister(Rigidbody& body);
    // The registered body nearest up the collider's parents, or null.
    static Rigidbody* FindAttachedBody(const Collider& c);

    bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, uint32_t layerMask) const;
    void CollectDebugLines(std::vector<DebugLine>& out) const;

    Vector3 gravity() const { return gravity_; }
    void SetGravity(Vector3 g) { gravity_ = g; }
    LayerMatrix& layers() { return layers_; }
    // Edge of a broad-phase cell; about the size of the common moving collider works best.
    void SetCellSize(float size) { broad_.SetCellSize(size); }
    float cellSize() const { return broad_.cellSize(); }

    size_t colliderCount() const { return slots_.size() - freeSlots_.size(); }
    size_t triggerPairCount() const { return tracker_.pairCount(); }
    // Bounds tests the broad phase made in the last step, for triggers and for pushes between
    // bodies (a measure of its work).
    uint64_t pairsTested() const { return broad_.pairsTested(); }
    // Pairs of touching bounds the broad phase handed over in the last step.
    uint64_t pairsFound() const { return broad_.pairsFound(); }
    // Every registered collider, in registration-slot order.
    template <class Fn>
    void ForEachCollider(Fn&& fn) const {
        for (const ColliderSlot& s : slots_) {
            if (s.id != 0) fn(*s.collider);
        }
    }

    static constexpr Vector3 kDefaultGravity{0.0f, -9.81f, 0.0f};

  private:
    PhysicsWorld();
    void RefreshSlots();
    // A body came or went: the colliders below it may now belong to another body.
    void RefreshAttachments(GameObject& root);

    std::vector<ColliderSlot> slots_;
    std::vector<int> freeSlots_;
    uint32_t nextId_ = 1;
    std::vector<Rigidbody*> bodies_;
    std::vector<int> freeBodies_;
    std::vector<Collider*> scratch_;
    BroadPhase broad_;
    BodySolver solver_;
    TriggerTracker tracker_;
    LayerMatrix layers_;
    Vector3 gravity_ = kDefaultGravity;
    static inline bool alive_ = false;
};

}  // namespace orvo
