#pragma once

#include <cstdint>
#include <vector>

#include "platform/math/Vector3.h"
#include "platform/physics/ColliderSlot.h"
#include "platform/physics/ShapeQueries.h"

namespace orvo {

class BroadPhase;
class LayerMatrix;
class Rigidbody;

// Moves the rigid bodies that are not kinematic: gravity and velocity, then push-out from level
// geometry. A contact removes the part of the velocity that points into the surface, so a body
// slides along a wall and comes to rest on a floor. Fast bodies move in sub-steps no longer than
// half their smallest extent so that they do not pass through thin walls.
//
// Then bodies are pushed apart from each other: every pair of touching solids of two bodies (at
// least one not kinematic) comes from the broad phase, and a few rounds of position correction
// remove their overlaps, split by mass. Bodies moved that way are pushed out of level geometry
// once more, so that a crowd pressed against a wall stays out of it.
class BodySolver {
  public:
    void Step(float dt, Vector3 gravity, std::vector<ColliderSlot>& slots,
              const std::vector<Rigidbody*>& bodies, const BroadPhase& broad,
              const LayerMatrix& layers);
    // Runs after Step, once the broad phase holds the moved shapes. True when a body moved (its
    // shapes in `slots` and its transform are updated).
    bool SeparateBodies(std::vector<ColliderSlot>& slots, const std::vector<Rigidbody*>& bodies,
                        const BroadPhase& broad, const LayerMatrix& layers);

  private:
    static constexpr int kMaxSubsteps = 8;
    static constexpr int kResolveIterations = 4;
    // Rounds of correction over all body pairs in one step. One round separates a lone pair
    // exactly; more let a push travel through a packed crowd.
    static constexpr int kContactIterations = 8;

    // How the overlap of a contact is measured: on the shapes themselves (a box is involved),
    // on the two round cores, or on two cores that both stand upright (spheres included), where
    // the closest points follow from the heights alone.
    enum class Cores : uint8_t { None, Segments, Upright };
    // One pair of solids of two bodies. Round shapes keep a copy of their cores so that the
    // rounds run over this list alone.
    struct BodyContact {
        int firstSlot, secondSlot;                 // collider slots
        int firstBody, secondBody;                 // body slots
        float firstShare, secondShare;             // part of the overlap each body moves by
        Cores cores;                               // None unless both shapes are round
        float reach;                               // the sum of the radii, when round
        Vector3 firstA, firstB, secondA, secondB;  // the cores, when round (upright: A low)
        // When the pair was last found apart: the two bodies' move counts and travels added
        // up, and the gap between them (0 when touching within the slop, or not measured on
        // the cores). While neither moves, or both together travel less than the gap, it stays
        // apart and is not measured again.
        uint32_t apartAt;
        float travelAt;
        float gap;
    };
    // What the rounds of one step know about a body, kept together for the rounds' sake.
    struct BodyRound {
        Vector3 shift;     // offset from contacts in this step
        Vector3 velocity;  // velocity during the rounds
        float travel;      // length of the shifts so far, added up
        uint32_t moves;    // shifts so far
    };
    static Cores CoresOf(const ColliderShape& a, const ColliderShape& b);
    bool PenetrationOf(const BodyContact& c, const std::vector<ColliderSlot>& slots,
                       Contact& out) const;
    bool UprightPenetration(const BodyContact& c, Contact& out) const;

    bool Separate(size_t contact, const std::vector<ColliderSlot>& slots);
    void CollectBodyContacts(const std::vector<ColliderSlot>& slots, const BroadPhase& broad);
    // Adds to the offset the body's solids and transform move by at the end of the rounds.
    static void Shift(BodyRound& body, Vector3 offset, float length);
    void ApplyShifts(std::vector<ColliderSlot>& slots, const std::vector<Rigidbody*>& bodies,
                     const BroadPhase& broad, const LayerMatrix& layers);

    void GroupCollidersByBody(const std::vector<ColliderSlot>& slots, size_t bodyCount);
    // Keeps each body's list of level geometry from the last step unless the geometry changed.
    void KeepNearLists(const std::vector<Rigidbody*>& bodies, uint32_t staticGeneration);
    void MoveBody(Rigidbody& body, int bodySlot, float dt, Vector3 gravity,
                  std::vector<ColliderSlot>& slots, const BroadPhase& broad,
                  const LayerMatrix& layers);
    // Pushes the body's solids out of level geometry; returns the total offset applied.
    Vector3 Resolve(int bodySlot, Vector3& velocity, std::vector<ColliderSlot>& slots,
                    const BroadPhase& broad, const LayerMatrix& layers);
    // The level geometry near the body's solids where they stand now, from the body's list
    // when they are still within the room it was gathered with, else gathered anew.
    const int* NearStatics(int bodySlot, const std::vector<ColliderSlot>& slots,
                           const BroadPhase& broad, int& count);
    void TranslateSolids(int bodySlot, Vector3 offset, std::vector<ColliderSlot>& slots) const;
    // Gives the body its new velocity and moves its transform and its triggers by `offset`; its
    // solids have been moved already.
    void Place(Rigidbody& body, int bodySlot, Vector3 offset, Vector3 velocity,
               std::vector<ColliderSlot>& slots) const;

    std::vector<int> grouped_;     // collider slots, grouped by body slot
    std::vector<int> groupStart_;  // body slot -> first index in grouped_ (size bodies + 1)
    std::vector<BodyContact> contacts_;
    std::vector<BodyRound> round_;  // body slot -> its part in this step's rounds
    // Level geometry near each body, gathered around its solids with room to move and kept
    // from step to step while the body stays within that room and the level geometry stays
    // as it was, so that a body looks the grid up once every few steps, not once per try.
    struct Near {
        Bounds room;     // what was looked up
        int start = 0;   // first entry in nearSlots_
        int count = -1;  // -1 while not gathered in this step
    };
    std::vector<Near> near_;  // body slot -> its list
    std::vector<int> nearSlots_;
    std::vector<int> spareNearSlots_;  // the kept lists are packed into it at each step
    uint32_t nearGeneration_ = 0;      // of the static grid the lists were gathered from
};

}  // namespace orvo
